#pragma once
// The home screen: Play slides on to the select screen, the parents' button opens their page
// behind the parental gate, and the logo and the presenter make room for a banner by the screen's
// shape.
#include <string>

#include "Scripts/Shell/Screens/GameScene.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class HomeManager : public GameScene {
  ENGINE_COMPONENT(HomeManager, GameScene)

 public:
  engine::Ref<engine::GameObject> forParentsButton;
  engine::Ref<engine::GameObject> rateUsButton;
  engine::Ref<engine::GameObject> logo;
  engine::Ref<engine::GameObject> presenter;
  engine::Vector3 logoOriginalScale{1, 1, 1};

  static constexpr const char* kForParentsWindow = "ForParents";

  bool NeedToDisplayBanner() override { return true; }
  // With a banner the logo (and on wider screens the presenter) shrinks or moves down; false
  // undoes what true did.
  bool PrepareForBannerView(bool displayBanner) override;

  void PressPlayButton();
  void PressMoreGamesButton() {}
  void PressForParentsButton();

  static void DeclareMessages(engine::MessageMap<HomeManager>& m) {
    m.Add("PressPlayButton", &HomeManager::PressPlayButton);
    m.Add("PressMoreGamesButton", &HomeManager::PressMoreGamesButton);
    m.Add("PressForParentsButton", &HomeManager::PressForParentsButton);
  }
};
