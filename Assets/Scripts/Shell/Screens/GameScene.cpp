/*
 * Gives screens a default first frame: it marks the banner as shown and calls the virtual layout
 * hook, so a derived screen's version runs.
 */
#include "Scripts/Shell/Screens/GameScene.h"

#include "engine/core/Log.h"

bool GameScene::PrepareForBannerView(bool displayBanner) {
  engine::Log::Info("Calling PrepareForBannerView.............");
  return true;
}

void GameScene::Start() {
  engine::Log::Info("Calling GameScene............");
  bannerDisplayState = true;
  PrepareForBannerView(true);
}
