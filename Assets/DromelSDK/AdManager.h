#pragma once
// The ad orchestrator of the ads SDK's units. It starts the SDK once consent allows ad requests,
// makes one unit per record of the "AdConfigList" asset, loads each ad type one unit at a time by
// priority (with penalties, back-off retries and a reload when the network comes back), and
// serves the screens' requests: refused before the SDK has started, while the review flag is set
// and, for interstitials, during the cooldown; otherwise handed to the native interstitial when
// it is ready, or shown from the best loaded unit of the types that may serve the request.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DromelSDK/AdConfigList.h"
#include "DromelSDK/AdUnit.h"
#include "DromelSDK/AdUnitConfig.h"
#include "DromelSDK/GlobalAdRetryController.h"
#include "DromelSDK/GoogleAdmobMediation.h"
#include "DromelSDK/SDKSingleton.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AppStateEventNotifier.h"

class AdManager : public SDKSingleton<AdManager> {
  ENGINE_COMPONENT(AdManager, SDKSingleton<AdManager>)

 public:
  using AdType = AdUnitConfig::AdType;

  // The unit types that may serve a request, in the order they are tried; a request type not
  // listed is served by its own type only.
  static const std::map<AdType, std::vector<AdType>> AllowedForRequest;
  // Seconds a load sequence waits for one unit before it tries the next.
  static constexpr float LoadTimeoutSeconds = 10.f;

  void Awake() override;
  void Start() override;
  void Init() override;
  void OnDestroy() override;

  // ---- requests (the screens, the native-ad facade, the ad panels) ----
  void ShowAd(AdType adType, const std::string& position = "");
  // The callback becomes the one pending reward (replacing an earlier one); it is dropped when
  // nothing can serve the request.
  void ShowReward(std::function<void()> onRewarded, const std::string& position = "");
  bool IsAdReady(AdType adType) const;
  void HideBanner();
  void HideMREC();
  void HideNativeOverlay();
  void ShowInterBreak() { ShowAd(AdType::Interstitial, ""); }

  // ---- the full-screen cooldown (GameConfig.AdDuration, on the device's wall clock) ----
  bool IsDurationInterstitialPass() const;
  bool IsDurationPanelBreak() const;
  bool IsDurationCollapsePass() const;
  void UpdateTimeShow();

  // ---- what the units and the native-ad facade report ----
  void TriggerAdLoaded(AdType adType);
  void TriggerAdFailedToLoad(AdType adType, const platform::ads::AdError& error);
  void TriggerAdClosed(AdType adType);
  void TriggerUserEarnedReward();
  void TriggerAdShown(AdType adType);
  void TriggerAdClicked(AdType adType);
  void TriggerAdRevenuePaid(AdType adType, double amount);

  // ---- loading ----
  // Starts (or restarts) the load sequence of a type.
  void LoadAdSequentially(AdType adType);
  engine::Routine RetryLoadAdWithDelay(AdType adType, float delaySeconds);
  engine::Routine MonitorInternetAndStabilize();
  void OnNetworkRestored();
  void ResetAllPenalties();
  void ReloadFailedAds();
  void LoadAdManual();

  // ---- start-up ----
  void OnChangeScene(engine::Scene previous, engine::Scene next);
  void OnAdServiceInitDone();
  void InitializeAds();
  void OnAppStateChanged(platform::ads::AppState state) {}
  bool IsServiceAdInitialized() const { return isAdServiceInitialized; }
  void ReloadNativeAd() {}

  // The build's units, read when the manager is made; the units are made from it on the first
  // frame, so a test may replace it before then.
  AdConfigList adConfigList;

  engine::Event<AdType> OnAdLoaded;
  engine::Event<AdType, const platform::ads::AdError&> OnAdFailedToLoad;
  engine::Event<AdType> OnAdShown;
  engine::Event<AdType> OnAdClosed;
  engine::Event<AdType> OnAdClicked;
  // The one pending reward; ShowReward replaces it rather than adding to it.
  std::function<void()> OnUserEarnedReward;
  // Never raised.
  engine::Event<AdType, double> OnAdRevenuePaid;
  engine::Event<> OnFinishLoadInterOpen;
  engine::Event<> OnFinishInitAds;

  bool IsCallLoadManual = false;

  // What a test world puts in place of the ads service: while one is installed, IsAdReady answers
  // from it, ShowAd and ShowReward only record their request (a reward's callback too, for the
  // test to pay when it likes), and a rewarded ad that is ready pays its reward on the next frame,
  // as the service would, unless told not to. The game installs none; the test world's reset
  // removes it. Tests of the ad layer itself script the stand-in SDK instead.
  struct TestSeam {
    struct Request {
      AdType type;
      std::string position;
      std::function<void()> onRewarded;
    };
    std::set<AdType> ready;
    bool paysReward = true;
    std::vector<Request> requests;
    // The positions of the requests of one type, in order.
    std::vector<std::string> PositionsOf(AdType type) const {
      std::vector<std::string> positions;
      for (const auto& r : requests)
        if (r.type == type) positions.push_back(r.position);
      return positions;
    }
  };
  static TestSeam& InstallTestSeam();
  static TestSeam* InstalledTestSeam();

 private:
  using UnitList = std::vector<std::shared_ptr<AdUnit>>;

  // Units of the types, in table order.
  UnitList UnitsOf(AdType adType) const;
  bool AnyLoaded(AdType adType) const;
  bool TryShowByReadyPriority(AdType adType, const std::string& position);
  engine::Routine LoadSequence(AdType adType);
  void StartRetry(AdType adType, float delaySeconds);
  void SendEvent(const std::string& name, std::vector<std::pair<std::string, std::string>> parameters);

  // adName → unit in the order of the asset's records (a repeated name keeps its first place).
  std::vector<std::pair<std::string, std::shared_ptr<AdUnit>>> adUnits;
  // The sequence last started per type; entries stay after their routine ended.
  std::map<AdType, engine::RoutineHandle> loadingRoutines;
  GlobalAdRetryController globalAdRetryController;
  bool isAdServiceInitialized = false;
  bool unitsMade = false;
  bool firstLoadsWaiting = false;
  // The device's local time of the last full-screen show or close; none before the first.
  std::optional<std::chrono::local_time<std::chrono::nanoseconds>> lastAdShow;
  bool lastInternetReachable = true;
  std::string currentPosition;

  std::shared_ptr<GoogleAdmobMediation> mediation;
  int sceneChangedToken = 0;
  int appStateToken = 0;
};
