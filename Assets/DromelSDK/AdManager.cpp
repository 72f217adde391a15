#include "DromelSDK/AdManager.h"

#include "engine/core/Log.h"

void AdManager::Init() {
  // The ads service start-up lands here; nothing is started yet.
}

void AdManager::OnDestroy() { SDKSingleton<AdManager>::OnDestroy(); }

void AdManager::ShowAd(AdUnitConfig::AdType type, const std::string& position) {
  currentPosition = position;
  if (!isAdServiceInitialized) {
    engine::Log::Warning("[AdManager] Ads not pass in config.");
    return;
  }
}

void AdManager::ShowReward(std::function<void()> onRewarded, const std::string& position) {
  // Nothing can serve it yet, so the reward is dropped with the refused request.
  ShowAd(AdUnitConfig::AdType::Rewarded, position);
}

bool AdManager::IsAdReady(AdUnitConfig::AdType) const { return false; }

void AdManager::HideBanner() {}

void AdManager::HideMREC() { engine::Log::Info("Request HideMREC Native............"); }
