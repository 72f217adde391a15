#pragma once
// The ad orchestrator: the screens' requests arrive here. Until the ads service is set up every
// request is refused with a log line and nothing is loaded.
#include <functional>
#include <set>
#include <string>
#include <vector>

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

  // What a test world puts in place of the ads service: while one is installed, IsAdReady answers
  // from it, ShowAd and ShowReward only record their request (a reward's callback too, for the
  // test to pay when it likes), and a rewarded ad that is ready pays its reward on the next frame,
  // as the service would, unless told not to. The game installs none; the test world's reset
  // removes it.
  struct TestSeam {
    struct Request {
      AdUnitConfig::AdType type;
      std::string position;
      std::function<void()> onRewarded;
    };
    std::set<AdUnitConfig::AdType> ready;
    bool paysReward = true;
    std::vector<Request> requests;
  };
  static TestSeam& InstallTestSeam();
  static TestSeam* InstalledTestSeam();

 private:
  bool isAdServiceInitialized = false;
  std::string currentPosition;
};
