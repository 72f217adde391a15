/*
 * Chooses which ad serves a request and keeps the configured units loaded. Awake reads the unit
 * list, Init starts the mediation and Start builds the units; the first loads need both the SDK
 * and the units to be ready. Loading runs as one LoadSequence per type, which learns the outcome
 * from the events that TriggerAdLoaded and TriggerAdFailedToLoad raise, and the latter also plans
 * retries. ShowAd applies the gates and hands over to TryShowByReadyPriority, and TriggerAdClosed
 * reloads and restarts the cooldown. A pending reward waits in OnUserEarnedReward between the
 * request and the ad's report.
 */
#include "DromelSDK/AdManager.h"

#include <algorithm>
#include <chrono>

#include "Base/Ads/Scripts/TAdManager.h"
#include "DromelSDK/FirebaseManager.h"
#include "DromelSDK/GameConfig.h"
#include "DromelSDK/Native/FullScreenNativeAd.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/resources/Resources.h"

namespace ads = platform::ads;
using AdType = AdUnitConfig::AdType;

// The order within a list is the rank: a loaded NativeOverlay serves an Interstitial request
// before a loaded Interstitial, whatever their priorities. A type without an entry is served by
// its own units alone.
const std::map<AdType, std::vector<AdType>> AdManager::AllowedForRequest = {
    {AdType::Interstitial, {AdType::NativeOverlay, AdType::Interstitial}},
    {AdType::Rewarded, {AdType::Rewarded, AdType::RewardedInter, AdType::Interstitial}},
};

namespace {
std::optional<AdManager::TestSeam>& Seam() { return engine::ResettableState<std::optional<AdManager::TestSeam>>(); }

const char* Name(AdType type) { return AdUnitConfig::AdTypeName(type); }

bool NativeInterstitialReady() {
  TAdManager* facade = TAdManager::Instance();
  return facade && facade->IsInterstitialReady();
}

bool Reachable() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

// While a load sequence waits for one unit: any load event of its type ends the wait, and a
// loaded one is its success. The listeners go with the wait, also when the sequence is stopped.
class LoadWait {
 public:
  struct Flags {
    bool finished = false;
    bool succeeded = false;
  };

  // The listeners hold the shared flags and not this object, so they never reach into a wait that
  // is already destroyed.
  LoadWait(AdManager& manager, AdType type) : manager(manager), flags(std::make_shared<Flags>()) {
    std::shared_ptr<Flags> f = flags;
    loadedToken = manager.OnAdLoaded.Add([f, type](AdType loaded) {
      if (loaded != type) return;
      f->finished = true;
      f->succeeded = true;
    });
    failedToken = manager.OnAdFailedToLoad.Add([f, type](AdType failed, const ads::AdError&) {
      if (failed == type) f->finished = true;
    });
  }
  ~LoadWait() {
    manager.OnAdLoaded.Remove(loadedToken);
    manager.OnAdFailedToLoad.Remove(failedToken);
  }
  LoadWait(const LoadWait&) = delete;
  LoadWait& operator=(const LoadWait&) = delete;

  bool Finished() const { return flags->finished; }
  bool Succeeded() const { return flags->succeeded; }

 private:
  AdManager& manager;
  std::shared_ptr<Flags> flags;
  int loadedToken = 0;
  int failedToken = 0;
};
}  // namespace

AdManager::TestSeam& AdManager::InstallTestSeam() { return Seam().emplace(); }

AdManager::TestSeam* AdManager::InstalledTestSeam() { return Seam() ? &*Seam() : nullptr; }

// ---- life ----

void AdManager::Awake() {
  // Without the asset the list stays empty; Start then makes no units and the manager still runs.
  if (std::shared_ptr<AdConfigList> list = engine::Resources::Load<AdConfigList>(AdConfigList::ResourcePath))
    adConfigList = *list;
  engine::Log::Infof("AdConfig loaded: {} units", adConfigList.adUnits.size());
  sceneChangedToken = engine::SceneManager::activeSceneChanged.Add(this, &AdManager::OnChangeScene);
}

void AdManager::Init() {
  mediation = std::make_shared<GoogleAdmobMediation>();
  // The callbacks go through this reference and check it, so an SDK event that comes after the
  // manager is gone does nothing.
  engine::Ref<AdManager> self(this);
  mediation->onInitDone.Add([self] {
    if (AdManager* m = self.get()) m->OnAdServiceInitDone();
  });
  appStateToken = ads::AppStateEventNotifier::AppStateChanged() += [self](ads::AppState state) {
    if (AdManager* m = self.get()) m->OnAppStateChanged(state);
  };
  // Runs after both subscriptions, so that an SDK that finishes at once still finds its listeners.
  mediation->Init();
}

void AdManager::Start() {
  for (const AdUnitConfig& record : adConfigList.adUnits) {
    auto unit = std::make_shared<AdUnit>(record);
    // Units are matched by name but kept in a vector, since the asset's order later breaks ties
    // between equal priorities. Records A, B, A leave two units: the second A at place 0, then B.
    auto same = std::find_if(adUnits.begin(), adUnits.end(), [&](const auto& e) { return e.first == record.adName; });
    if (same != adUnits.end())
      same->second = unit;  // the later record wins but keeps the earlier one's place
    else
      adUnits.emplace_back(record.adName, unit);
  }
  unitsMade = true;
  StartRoutine(MonitorInternetAndStabilize());
  // Set when the SDK finished before the units existed; the loads held back then start now.
  if (firstLoadsWaiting) {
    firstLoadsWaiting = false;
    InitializeAds();
  }
}

void AdManager::OnDestroy() {
  if (appStateToken) ads::AppStateEventNotifier::AppStateChanged().Remove(appStateToken);
  if (sceneChangedToken) engine::SceneManager::activeSceneChanged.Remove(sceneChangedToken);
  // Zero stands for "not subscribed", so another call here would remove nothing.
  appStateToken = sceneChangedToken = 0;
  SDKSingleton<AdManager>::OnDestroy();
}

void AdManager::OnChangeScene(engine::Scene, engine::Scene next) {
  const int index = next.buildIndex();
  // Scene 1 asks for the medium rectangle and later scenes hide it, while scene 0 leaves it as it
  // is. The banner is requested on every change.
  if (index == 1)
    ShowAd(AdType::MREC, "");
  else if (index != 0)
    HideMREC();
  ShowAd(AdType::Banner, "");
}

void AdManager::OnAdServiceInitDone() {
  isAdServiceInitialized = true;
  // An SDK that starts before the first frame (consent kept from an earlier run) would find no
  // unit to load, and those loads would not come again in the run: they wait for the units.
  if (!GameConfig::InReview) {
    if (unitsMade)
      InitializeAds();
    else
      firstLoadsWaiting = true;
  }
  // Raised even when the loads were skipped or put off, so it tells that the SDK is ready and not
  // that an ad is.
  if (OnFinishInitAds.HasHandlers()) OnFinishInitAds.Raise();
}

void AdManager::InitializeAds() {
  engine::Log::Info("[AdManager] Initializing ads...");
  LoadAdSequentially(AdType::Rewarded);
  LoadAdSequentially(AdType::Interstitial);
  engine::Log::Info("[AdManager] Ads initialization triggered.");
  if (engine::SceneManager::GetActiveScene().buildIndex() == 0) LoadAdSequentially(AdType::InterstitialOpen);
}

// ---- requests ----

void AdManager::ShowAd(AdType adType, const std::string& requestPosition) {
  // A copy, so the events at the end still name this request even if the caller's string or
  // currentPosition changes during the show.
  const std::string position = requestPosition;
  currentPosition = position;
  if (TestSeam* seam = InstalledTestSeam()) {
    seam->requests.push_back({adType, position, nullptr});
    return;
  }
  bool bannerFallback = false;
  // A Rewarded request passes without these gates: neither the review setting, the SDK state nor
  // the cooldown stops it here.
  if (adType != AdType::Rewarded) {
    if (GameConfig::InReview || !isAdServiceInitialized) {
      engine::Log::Warning("[AdManager] Ads not pass in config.");
      return;
    }
    // Only a plain Interstitial request is held to the cooldown. Requests refused in this block
    // return without sending ad_show_failed.
    switch (adType) {
      case AdType::Interstitial:
        // A pending reward lets the request through: it is how a closed rewarded ad still pays.
        if (!IsDurationInterstitialPass() && !OnUserEarnedReward) {
          engine::Log::Warning("[AdManager] Interstitial cooldown not passed.");
          return;
        }
        break;
      case AdType::MREC: {
        // Medium rectangles are the native ads' to show.
        TAdManager* facade = TAdManager::Instance();
        if (!facade) return;
        engine::Log::Info("Show MREC Native............");
        facade->ShowMREC();
        return;
      }
      case AdType::Banner: {
        TAdManager* facade = TAdManager::Instance();
        if (facade && !facade->IsBannerLoadFailed()) return;  // the native banner serves it
        // Reached when there is no native facade or its banner failed to load; the Banner units
        // then step in.
        bannerFallback = true;
        break;
      }
      default: break;
    }
  }
  if (TryShowByReadyPriority(adType, position)) return;
  engine::Log::Warningf("[AdManager] No READY ad among allowed types for request {}", Name(adType));
  // No Banner unit is loaded at this point, so this starts a load sequence and does not come back
  // into ShowAd.
  if (bannerFallback) LoadAdSequentially(AdType::Banner);
  // Nothing was shown, so the reward is dropped; left pending, it would be paid by the next
  // interstitial that closes.
  if (adType == AdType::Rewarded) OnUserEarnedReward = nullptr;
  SendEvent("ad_show_failed", {{"ad_type", Name(adType)}, {"position", position}});
}

void AdManager::ShowReward(std::function<void()> onRewarded, const std::string& position) {
  if (TestSeam* seam = InstalledTestSeam()) {
    seam->requests.push_back({AdType::Rewarded, position, onRewarded});
    if (seam->paysReward && seam->ready.count(AdType::Rewarded) && onRewarded)
      engine::MainThread::Post(std::move(onRewarded));
    return;
  }
  // Stored before the request because the ad's later reports pay it. It replaces an earlier reward
  // that is still unpaid.
  OnUserEarnedReward = std::move(onRewarded);
  ShowAd(AdType::Rewarded, position);
}

bool AdManager::TryShowByReadyPriority(AdType adType, const std::string& position) {
  // The native interstitial comes before all units for both request types. A true result also
  // means that the facade exists, so it can be used unchecked in the next step.
  if ((adType == AdType::Rewarded || adType == AdType::Interstitial) && NativeInterstitialReady()) {
    // The facade may still decline (it keeps the cooldown too); the request counts as served.
    TAdManager::Instance()->ShowInterstitial(adType, position, nullptr);
    return true;
  }
  auto listed = AllowedForRequest.find(adType);
  const std::vector<AdType> allowed = listed != AllowedForRequest.end() ? listed->second : std::vector<AdType>{adType};
  struct Candidate {
    size_t typeOrder;
    std::shared_ptr<AdUnit> unit;
  };
  std::vector<Candidate> candidates;
  for (const auto& [name, unit] : adUnits) {
    auto at = std::find(allowed.begin(), allowed.end(), unit->GetAdType());
    if (at != allowed.end() && unit->IsLoaded())
      candidates.push_back({static_cast<size_t>(at - allowed.begin()), unit});
  }
  // Stable: among equal keys the unit listed first in the asset wins.
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    // Type rank decides first, then the lower priority number. For an Interstitial request, an
    // overlay with priority 5 beats an interstitial with priority 1, and of two interstitials with
    // 1 and 2 the first wins.
    if (a.typeOrder != b.typeOrder) return a.typeOrder < b.typeOrder;
    return a.unit->GetPriority() < b.unit->GetPriority();
  });
  if (candidates.empty()) return false;
  std::shared_ptr<AdUnit> chosen = candidates.front().unit;
  // From here on the shown type counts, not the requested one: a Rewarded request served by an
  // interstitial is reported as an interstitial.
  const AdType shownType = chosen->GetAdType();
  engine::Log::Infof("[AdManager] Showing {} from unit {} (priority={})", Name(shownType), chosen->GetAdName(),
                     chosen->GetPriority());
  // An overlay is shown over the full-screen native panel.
  if (shownType == AdType::NativeOverlay)
    if (FullScreenNativeAd* panel = FullScreenNativeAd::Instance()) panel->OpenPanelOnly();
  chosen->ShowAd();
  switch (shownType) {
    case AdType::Interstitial:
    case AdType::InterstitialOpen:
    case AdType::Rewarded:
    case AdType::AppOpen:
    case AdType::NativeOverlay:
    case AdType::RewardedInter: UpdateTimeShow(); break;
    default: break;  // banners and medium rectangles do not touch the cooldown
  }
  SendEvent("ad_show", {{"ad_type", Name(shownType)}, {"ad_name", chosen->GetAdName()}, {"position", position}});
  return true;
}

bool AdManager::IsAdReady(AdType adType) const {
  if (const TestSeam* seam = InstalledTestSeam()) return seam->ready.count(adType) > 0;
  switch (adType) {
    case AdType::Rewarded:
      return AnyLoaded(AdType::Rewarded) || AnyLoaded(AdType::RewardedInter) || NativeInterstitialReady() ||
             AnyLoaded(AdType::Interstitial);
    case AdType::Interstitial: return AnyLoaded(AdType::Interstitial) || NativeInterstitialReady();
    default: return AnyLoaded(adType);
  }
}

void AdManager::HideBanner() {
  for (const auto& unit : UnitsOf(AdType::Banner)) unit->HideBanner();
}

void AdManager::HideMREC() {
  engine::Log::Info("Request HideMREC Native............");
  for (const auto& unit : UnitsOf(AdType::MREC)) unit->HideMREC();
  if (TAdManager* facade = TAdManager::Instance()) facade->HideMREC();
}

void AdManager::HideNativeOverlay() {
  for (const auto& unit : UnitsOf(AdType::NativeOverlay)) unit->HideNativeOverlayAd();
}

// ---- cooldown ----

bool AdManager::IsDurationInterstitialPass() const {
  // Before the first ad there is nothing to wait for.
  if (!lastAdShow) return true;
  // A clock set back makes this negative, and it keeps refusing until the clock has caught up.
  const std::chrono::duration<double> elapsed = engine::WallClock::NowTime() - *lastAdShow;
  // The comparison is strict: with a duration of 30, exactly 30 seconds still refuses.
  return elapsed.count() > GameConfig::AdDuration;
}

bool AdManager::IsDurationPanelBreak() const { return IsDurationInterstitialPass() && IsAdReady(AdType::Interstitial); }

bool AdManager::IsDurationCollapsePass() const {
  // The collapse clock is never started, so only readiness counts, and a Native unit is never ready.
  return IsAdReady(AdType::Native);
}

// Called when a full-screen ad starts and again when an ad closes, so the wait is counted from the
// close.
void AdManager::UpdateTimeShow() { lastAdShow = engine::WallClock::NowTime(); }

// ---- what the units report ----

void AdManager::TriggerAdShown(AdType adType) {
  if (OnAdShown.HasHandlers()) OnAdShown.Raise(adType);
}

void AdManager::TriggerAdClicked(AdType adType) {
  if (OnAdClicked.HasHandlers()) OnAdClicked.Raise(adType);
}

void AdManager::TriggerAdRevenuePaid(AdType adType, double amount) {
  if (OnAdRevenuePaid.HasHandlers()) OnAdRevenuePaid.Raise(adType, amount);
}

void AdManager::TriggerAdClosed(AdType adType) {
  if (adType == AdType::Interstitial || adType == AdType::Rewarded || adType == AdType::NativeOverlay ||
      adType == AdType::RewardedInter) {
    // Penalties stay: only a success or a network restore clears them.
    for (const auto& unit : UnitsOf(adType)) globalAdRetryController.ResetRetry(adType, unit->GetAdName());
    // For NativeOverlay this is only logged and skipped; the other three types start a sequence
    // unless something can already serve them.
    LoadAdSequentially(adType);
  }
  // Rewarded and RewardedInter are left out because they pay through TriggerUserEarnedReward. If
  // one closes without that report, the reward stays pending.
  if ((adType == AdType::Interstitial || adType == AdType::NativeOverlay) && OnUserEarnedReward) {
    // A rewarded request served by this ad pays on its close, watched to the end or not.
    std::function<void()> reward = std::move(OnUserEarnedReward);
    // A moved-from function has no defined content, so it is emptied by hand, and before the call,
    // so that a new request made inside the reward is kept.
    OnUserEarnedReward = nullptr;
    // Copied first, because the reward may call ShowAd, which overwrites currentPosition.
    const std::string position = currentPosition;
    reward();
    SendEvent("ad_rewarded_backup", {{"ad_type", Name(adType)}, {"position", position}});
  }
  UpdateTimeShow();
  // Comes last, so listeners find the reload already requested and the cooldown restarted.
  OnAdClosed.Raise(adType);
}

void AdManager::TriggerUserEarnedReward() {
  // The callback is gone once it has been paid, so a second report for the same ad pays nothing.
  if (!OnUserEarnedReward) return;
  // Taken first, so a reward that asks for another one keeps the new one pending.
  std::function<void()> reward = std::move(OnUserEarnedReward);
  OnUserEarnedReward = nullptr;
  reward();
}

// ---- loading ----

AdManager::UnitList AdManager::UnitsOf(AdType adType) const {
  // A separate list in asset order whose shared pointers keep the units alive; LoadSequence walks
  // its copy over many frames.
  UnitList units;
  for (const auto& [name, unit] : adUnits)
    if (unit->GetAdType() == adType) units.push_back(unit);
  return units;
}

bool AdManager::AnyLoaded(AdType adType) const {
  return std::any_of(adUnits.begin(), adUnits.end(),
                     [adType](const auto& e) { return e.second->GetAdType() == adType && e.second->IsLoaded(); });
}

void AdManager::LoadAdSequentially(AdType adType) {
  if (adType == AdType::InterstitialOpen || adType == AdType::NativeOverlay) {
    engine::Log::Infof("[AdManager] LoadAdSequentially skipped for AdType {}.", Name(adType));
    return;
  }
  if (IsAdReady(adType)) {
    engine::Log::Infof("[AdManager] AdType {} already has a loaded ad. Skip loading.", Name(adType));
    if (adType == AdType::Banner || adType == AdType::MREC) ShowAd(adType, "");
    return;
  }
  // One sequence per type: the load events name the type and not the unit, so two sequences side
  // by side would take each other's results.
  if (auto running = loadingRoutines.find(adType); running != loadingRoutines.end() && running->second)
    StopRoutine(running->second);
  loadingRoutines[adType] = StartRoutine(LoadSequence(adType));
}

engine::Routine AdManager::LoadSequence(AdType adType) {
  UnitList units;
  // Units at the penalty limit sit out until a load of their type succeeds or the network returns,
  // which resets them.
  for (const auto& unit : UnitsOf(adType))
    if (unit->GetPenaltyScore() < AdUnit::MaxPenalty) units.push_back(unit);
  std::stable_sort(units.begin(), units.end(),
                   [](const auto& a, const auto& b) { return a->GetPriority() < b->GetPriority(); });
  for (const auto& unit : units) {
    // Asked again before each unit, since another load may have filled the type during the last
    // wait. Leaving here also skips the Rewarded backup below.
    if (IsAdReady(adType)) co_return;
    if (unit->IsLoaded()) continue;
    // Must exist before LoadAd is called, or a result reported within that call would be missed
    // and the wait would run to its timeout.
    LoadWait wait(*this, adType);
    unit->LoadAd();
    double waited = 0;
    // A timeout adds no penalty and just moves on to the next unit. If the late ad still arrives,
    // the readiness check of the next pass notices it.
    while (!wait.Finished() && waited < LoadTimeoutSeconds) {
      co_await engine::NextFrame();
      waited += engine::Time::deltaTime();
    }
    if (wait.Succeeded()) break;
  }
  // Also reached when no unit could be tried, so a build without Rewarded units goes straight to
  // the backup.
  if (adType == AdType::Rewarded && !AnyLoaded(AdType::Rewarded) && !IsAdReady(AdType::RewardedInter)) {
    // Entries are never removed, so the backup is tried only until a RewardedInter sequence has started once.
    auto backup = loadingRoutines.find(AdType::RewardedInter);
    if (backup == loadingRoutines.end() || !backup->second) {
      engine::Log::Info("[AdManager] All Rewarded attempts failed. Loading RewardedInter as backup.");
      LoadAdSequentially(AdType::RewardedInter);
    }
  }
  if (adType == AdType::InterstitialOpen && OnFinishLoadInterOpen.HasHandlers()) OnFinishLoadInterOpen.Raise();
}

void AdManager::TriggerAdLoaded(AdType adType) {
  // One success clears the whole type, which brings back units that had reached the penalty limit.
  for (const auto& unit : UnitsOf(adType)) {
    globalAdRetryController.ResetRetry(adType, unit->GetAdName());
    unit->ResetPenalty();
  }
  OnAdLoaded.Raise(adType);
}

void AdManager::TriggerAdFailedToLoad(AdType adType, const ads::AdError& error) {
  // Raised first, so a waiting sequence moves on even for the types that leave on the next line
  // without a retry.
  OnAdFailedToLoad.Raise(adType, error);
  if (adType == AdType::MREC || adType == AdType::InterstitialOpen || adType == AdType::AppOpen) return;
  if (AnyLoaded(adType)) return;
  const UnitList units = UnitsOf(adType);
  if (units.empty()) return;
  // A failed pass counts against every unit of the type, not only the one that failed.
  for (const auto& unit : units) {
    globalAdRetryController.IncreaseRetry(adType, unit->GetAdName());
    unit->IncreasePenalty();
  }
  int32_t count = 0;
  for (const auto& unit : units)
    count = std::max(count, globalAdRetryController.GetRetryCount(adType, unit->GetAdName()));
  // Past three the type stops retrying by itself. A successful load or a network restore clears
  // the count, and for the types that reload on close, so does a close.
  if (count > 3) return;
  // The retry is for the type as a whole, so it waits for the longest delay among its units.
  float delay = 0;
  for (const auto& unit : units)
    delay = std::max(delay, globalAdRetryController.GetRetryDelay(adType, unit->GetAdName()));
  StartRetry(adType, delay);
}

void AdManager::StartRetry(AdType adType, float delaySeconds) {
  // Retries of one type may overlap: each gives up once an ad is ready, and otherwise the later
  // sequence replaces the one that is running.
  StartRoutine(RetryLoadAdWithDelay(adType, delaySeconds));
}

engine::Routine AdManager::RetryLoadAdWithDelay(AdType adType, float delaySeconds) {
  double timer = 0;
  while (timer < delaySeconds) {
    if (IsAdReady(adType)) co_return;
    timer += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  // Needed besides the check in the loop, which a delay of 0 skips and which does not see the last
  // frame waited.
  if (IsAdReady(adType)) co_return;
  engine::Log::Infof("[AdManager] Retry loading {} after {:.1f}s", Name(adType), delaySeconds);
  LoadAdSequentially(adType);
}

// ---- network restore ----

engine::Routine AdManager::MonitorInternetAndStabilize() {
  engine::Log::Info("[AdManager] Start monitoring internet connection...");
  while (true) {
    const bool reachable = Reachable();
    // Acts on the change from down to up only; while the connection just stays up, nothing is
    // reloaded. The two seconds filter out a connection that drops again at once.
    if (reachable && !lastInternetReachable) {
      engine::Log::Info("[AdManager] Internet connection appears to be back. Validating...");
      co_await engine::WaitForSeconds(2);
      if (Reachable()) {
        engine::Log::Info("[AdManager] Internet confirmed stable. Reloading ads...");
        OnNetworkRestored();
      }
    }
    // A drop within the two seconds still counts as up: the next return is seen after a poll saw it down.
    lastInternetReachable = reachable;
    co_await engine::WaitForSeconds(5);
  }
}

void AdManager::OnNetworkRestored() {
  engine::Log::Info("[AdManager] Network restored. Resetting penalties and retrying ad loads.");
  // Has to come first: the reload reads the retry delays, and LoadSequence would leave out units
  // still at the penalty limit.
  ResetAllPenalties();
  ReloadFailedAds();
  LoadAdManual();
}

void AdManager::ResetAllPenalties() {
  for (const auto& [name, unit] : adUnits) {
    engine::Log::Info("[AdManager] Resetting penalty and retry for Ad: " + unit->GetAdName());
    unit->ResetPenalty();
    globalAdRetryController.ResetRetry(unit->GetAdType(), unit->GetAdName());
  }
}

void AdManager::ReloadFailedAds() {
  // Walks the enum by number, so a type whose value lies outside this range is not reloaded here.
  for (int t = static_cast<int>(AdType::Banner); t <= static_cast<int>(AdType::NativeOverlayBottom); ++t) {
    const auto type = static_cast<AdType>(t);
    if (type == AdType::MREC || type == AdType::Native) continue;
    // Starts one retry per unloaded unit, though each retry loads the whole type; three unloaded
    // units of a type mean three routines.
    for (const auto& unit : UnitsOf(type)) {
      if (unit->IsLoaded()) continue;
      const float delay = globalAdRetryController.GetRetryDelay(type, unit->GetAdName());
      engine::Log::Infof("[AdManager] Scheduling retry for Ad: {} after {:.1f}s", unit->GetAdName(), delay);
      StartRetry(type, delay);
    }
  }
}

void AdManager::LoadAdManual() {
  if (GameConfig::InReview || IsCallLoadManual) return;
  if (!isAdServiceInitialized) return;  // the flag stays clear: a later restore tries again
  engine::Log::Info("[AdManager] Loading ads manually...");
  // Set before the loads, so later network restores skip this step and rely on ReloadFailedAds.
  IsCallLoadManual = true;
  LoadAdSequentially(AdType::Rewarded);
  LoadAdSequentially(AdType::Interstitial);
  if (TAdManager* facade = TAdManager::Instance()) {
    facade->LoadNativeInterstitial();
    facade->LoadNativeBanner();
  }
}

// ---- analytics ----

void AdManager::SendEvent(const std::string& name, std::vector<std::pair<std::string, std::string>> parameters) {
  // Without a FirebaseManager the event is dropped silently; showing and paying do not depend on
  // it.
  if (FirebaseManager* firebase = FirebaseManager::Instance()) firebase->LogEvent(name, parameters);
}
