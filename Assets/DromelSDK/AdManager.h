#pragma once
// The ad orchestrator: the screens' requests arrive here. Until the ads service is set up every
// request is refused with a log line and nothing is loaded.
#include <functional>
#include <string>

#include "DromelSDK/AdUnitConfig.h"
#include "DromelSDK/SDKSingleton.h"
#include "engine/core/Event.h"
#include "platform/ads/AdError.h"

class AdManager : public SDKSingleton<AdManager> {
  ENGINE_COMPONENT(AdManager, SDKSingleton<AdManager>)

 public:
  void Init() override;
  void OnDestroy() override;

  void ShowAd(AdUnitConfig::AdType type, const std::string& position = "");
  // The callback is the one pending reward; it is dropped when nothing can serve the request.
  void ShowReward(std::function<void()> onRewarded, const std::string& position = "");
  bool IsAdReady(AdUnitConfig::AdType type) const;
  void HideBanner();
  void HideMREC();

  engine::Event<AdUnitConfig::AdType> OnAdLoaded;
  engine::Event<AdUnitConfig::AdType, const platform::ads::AdError&> OnAdFailedToLoad;

  bool IsAdServiceInitialized() const { return isAdServiceInitialized; }

 private:
  bool isAdServiceInitialized = false;
  std::string currentPosition;
};
