#pragma once
// The categories window the salon opens. It closes at once, without a closing animation; its
// tiles answer a tap with their click sound only.
#include <string>

#include "Scripts/Shell/Windows/Window.h"
#include "engine/core/GameObject.h"

class Categories : public Window {
  ENGINE_COMPONENT(Categories, Window)

 public:
  void Awake() override;
  void Start() override {}
  void OnDestroy() override;
  void CloseWindow() override;

  void ItemTapped(engine::GameObject* /*categoryButton*/) {}

  static void DeclareMessages(engine::MessageMap<Categories>& m) { m.Add("ItemTapped", &Categories::ItemTappedByName); }

 private:
  void OnPremiumAction(const std::string& /*itemKey*/, int /*itemID*/) {}
  void ItemTappedByName(const engine::Value& categoryButton);
  int premiumToken = 0;
};
