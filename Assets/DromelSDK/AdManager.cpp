#include "DromelSDK/AdManager.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Statics.h"

namespace {
std::optional<AdManager::TestSeam>& Seam() { return engine::ResettableState<std::optional<AdManager::TestSeam>>(); }
}  // namespace

AdManager::TestSeam& AdManager::InstallTestSeam() { return Seam().emplace(); }

AdManager::TestSeam* AdManager::InstalledTestSeam() { return Seam() ? &*Seam() : nullptr; }

void AdManager::Init() {
  // The ads service start-up lands here; nothing is started yet.
}

void AdManager::OnDestroy() { SDKSingleton<AdManager>::OnDestroy(); }

void AdManager::ShowAd(AdUnitConfig::AdType type, const std::string& position) {
  currentPosition = position;
  if (TestSeam* seam = InstalledTestSeam()) {
    seam->requests.push_back({type, position, nullptr});
    return;
  }
  if (!isAdServiceInitialized) {
    engine::Log::Warning("[AdManager] Ads not pass in config.");
    return;
  }
}

void AdManager::ShowReward(std::function<void()> onRewarded, const std::string& position) {
  if (TestSeam* seam = InstalledTestSeam()) {
    seam->requests.push_back({AdUnitConfig::AdType::Rewarded, position, onRewarded});
    if (seam->paysReward && seam->ready.count(AdUnitConfig::AdType::Rewarded) && onRewarded)
      engine::MainThread::Post(std::move(onRewarded));
    return;
  }
  // Nothing can serve it yet, so the reward is dropped with the refused request.
  ShowAd(AdUnitConfig::AdType::Rewarded, position);
}

bool AdManager::IsAdReady(AdUnitConfig::AdType type) const {
  if (const TestSeam* seam = InstalledTestSeam()) return seam->ready.count(type) > 0;
  return false;
}

void AdManager::HideBanner() {}

void AdManager::HideMREC() { engine::Log::Info("Request HideMREC Native............"); }
