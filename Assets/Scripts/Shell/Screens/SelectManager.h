#pragma once
// The character-select screen: a medium-rectangle ad while it shows, the chosen character stored
// for the salon and a slide on to it, or a slide back home. A premium character that opens here
// is chosen at once.
#include <string>

#include "Scripts/Shell/Screens/GameScene.h"
#include "engine/core/Object.h"

class SelectManager : public GameScene {
  ENGINE_COMPONENT(SelectManager, GameScene)

 public:
  engine::Ref<engine::GameObject> backButton;
  engine::Ref<engine::GameObject> album;
  // The sound event a choice plays.
  std::string soundEventName;

  // Where the salon finds the chosen character.
  static constexpr const char* kCharacterIndexKey = "character index";
  static constexpr float kSlideSeconds = 0.5f;

  void Awake() override;
  void OnDestroy() override;
  // Takes the place of the screen base's first-frame step: no banner layout here.
  void Start() override;

  bool NeedToDisplayBanner() override { return true; }
  // Makes room for a banner under the back button; nothing calls it on this screen.
  bool PrepareForBannerView(bool displayBanner) override;

  void SeletCharacter(int index);
  void BackScreen();
  void OnPremiumAction(const std::string& itemKey, int itemID);
  void RequestNativeAd() {}
  void ReloadNativeAd() {}

  static void DeclareMessages(engine::MessageMap<SelectManager>& m) {
    m.Add("SeletCharacter", &SelectManager::SeletCharacter);
    m.Add("BackScreen", &SelectManager::BackScreen);
  }

 private:
  static void MoveBy(int offset);
  int premiumToken = 0;
};
