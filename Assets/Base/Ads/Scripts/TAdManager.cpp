/*
 * Puts native ads ahead of the ad manager's own and keeps the callers' completions until the ad
 * they wait for has ended. Awake claims the single instance, subscribes to the native ads and
 * follows the ad manager's start, which loads the opening interstitial and the medium rectangle.
 * The interstitial and the banner load once the opening interstitial has closed or failed. After
 * that the ads' results drive the code: a close runs the kept completion, and the interstitial and
 * medium rectangle load again, while the banner lives on a timer. A show can end inside the call
 * that starts it, so completions are stored before showing.
 */
#include "Base/Ads/Scripts/TAdManager.h"

#include "DromelSDK/AdManager.h"
#include "DromelSDK/FirebaseManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSingleton.h"

using engine::Log;

engine::Ref<TAdManager> TAdManager::instance;

namespace {
void Track(const std::string& event) {
  if (FirebaseManager* analytics = FirebaseManager::Instance()) analytics->LogEvent(event);
}
}  // namespace

// Every native ad's results, and the failure of every id where the facade falls back.
void TAdManager::SubscribeAll(bool add) {
  // Adding and removing go through the same pairs, so each handler added is also the one removed.
  // An ad that is not set is skipped, and a null onAllIdsFailed means nothing falls back at load
  // time: the interstitial's readiness is checked when a show is requested.
  auto both = [this, add](const engine::Ref<TobrelAd>& ad, void (TAdManager::*onResult)(AdEvent),
                          void (TAdManager::*onAllIdsFailed)()) {
    if (!ad) return;
    if (add) {
      if (onAllIdsFailed) ad->onAllIdsFailed.Add(this, onAllIdsFailed);
      ad->onResult.Add(this, onResult);
    } else {
      if (onAllIdsFailed) ad->onAllIdsFailed.Remove(this, onAllIdsFailed);
      ad->onResult.Remove(this, onResult);
    }
  };
  both(tBanner, &TAdManager::OnBannerEvent, &TAdManager::OnLoadNativeBannerFail);
  both(tMREC, &TAdManager::TMREC_onResult, &TAdManager::OnLoadNativeMRECFail);
  both(tInterstitial, &TAdManager::OnNativeEvent, nullptr);
  both(tAdInterOpen, &TAdManager::OnNativeInterOpenEvent, &TAdManager::OnNativeInterOpenLoadedFail);
  both(tAdAppOpen, &TAdManager::OnNativeAppOpenEvent, &TAdManager::OnNativeAppOpenLoadedFail);
}

void TAdManager::Awake() {
  // A loading scene opened again brings a second facade; the first one stays.
  if (!engine::SceneSingleton::Claim(instance, this, engine::SceneSingleton::LaterCopy::Destroy)) return;
  // Set only after the claim succeeds, so a later copy returns early from OnDestroy and does not
  // remove handlers it never added.
  subscribed = true;
  SubscribeAll(true);
  // Made here if nothing made it before: the facade comes first in the loading scene.
  adManager = AdManager::Instance();
  if (adManager) adManager->OnFinishInitAds.Add(this, &TAdManager::OnFinishInitAds);
}

void TAdManager::OnDestroy() {
  engine::SceneSingleton::Release(instance, this);
  if (!subscribed) return;
  subscribed = false;
  SubscribeAll(false);
  if (adManager) adManager->OnFinishInitAds.Remove(this, &TAdManager::OnFinishInitAds);
  CancelInvoke("RefreshBanner");
}

// The completion may itself show the same ad and store a new completion in this field. Emptying
// the field before the call keeps that new one from being wiped afterwards.
void TAdManager::RunOnce(std::function<void()>& kept) {
  std::function<void()> complete = std::move(kept);
  // A moved-from std::function may still hold a target, so it is emptied explicitly.
  kept = nullptr;
  if (complete) complete();
}

void TAdManager::OnFinishInitAds() {
  if (tAdInterOpen) tAdInterOpen->LoadAd();
  LoadNativeMREC();
}

// ---- the opening interstitial ----

void TAdManager::OnNativeInterOpenEvent(AdEvent e) {
  switch (e) {
    case AdEvent::None:
      Log::Info("TobrelAd InterstitialOpen None - closed");
      // The show time is updated before the completion runs, so whatever the completion starts
      // already finds the new time.
      if (adManager) adManager->UpdateTimeShow();
      RunOnce(onCloseNativeInterOpen);
      AfterInterOpen();
      break;
    case AdEvent::ShowFailed:
      // Over without a close: the screen waiting for it goes on, and the other ads load all the same.
      Log::Info("TobrelAd InterstitialOpen ShowFailed");
      RunOnce(onCloseNativeInterOpen);
      AfterInterOpen();
      break;
    case AdEvent::LoadAvaiable:
      Log::Info("TobrelAd InterstitialOpen Loaded");
      OnInterOpenLoaded.Raise();
      break;
    default: break;
  }
}

// No completion can be pending here: ShowOpeningAd keeps one only for an ad that has already
// loaded. The following loads still have to start, as they do after a close.
void TAdManager::OnNativeInterOpenLoadedFail() {
  Log::Info("TobrelAd InterstitialOpen Load Fail");
  OnInterOpenLoadFail.Raise();
  AfterInterOpen();
}

void TAdManager::AfterInterOpen() {
  LoadNativeInterstitial();
  LoadNativeBanner();
}

void TAdManager::ShowOpeningAd(const engine::Ref<TobrelAd>& ad, std::function<void()>& kept,
                               std::function<void()> complete, const char* event) {
  if (!ad || ad->Status() != AdEvent::LoadAvaiable) {
    if (complete) complete();
    return;
  }
  // Kept before ShowAd, because the show may end within the call: without a camera, for example,
  // ShowAd raises None at once, and the handler must already find the completion.
  kept = std::move(complete);
  ad->ShowAd();
  Track(event);
}

void TAdManager::ShowNativeInterOpen(std::function<void()> complete) {
  ShowOpeningAd(tAdInterOpen, onCloseNativeInterOpen, std::move(complete), "ad_native_inter_open_show");
}

// ---- the interstitial ----

bool TAdManager::IsInterstitialReady() const {
  // Tests the status rather than isCanShowAd, which stays true while the ad is on screen. An
  // interstitial being shown is therefore not ready for a second request.
  return tInterstitial && tInterstitial->Status() == AdEvent::LoadAvaiable;
}

void TAdManager::ShowInterstitial(AdType adType, const std::string& position, std::function<void()> complete) {
  if (!IsInterstitialReady()) {
    // The screen moves on now; the ad manager decides about an ad of the SDK.
    if (complete) complete();
    if (adManager) adManager->ShowAd(adType, position);
    return;
  }
  // The cooldown holds back only requests of type Interstitial. With a ready ad and the cooldown
  // still running, such a request completes at once and the ad stays loaded for later, while a
  // request of another type shows it regardless. Without an ad manager there is no cooldown to ask
  // about.
  if (adType != AdType::Interstitial || !adManager || adManager->IsDurationInterstitialPass()) {
    onCloseNativeInter = std::move(complete);
    tInterstitial->ShowAd();
    Track("ad_native_inter_show");
    return;
  }
  Log::Info("Interstitial duration not pass");
  if (complete) complete();
}

void TAdManager::OnNativeEvent(AdEvent e) {
  Log::Info(std::string("TobrelAd Interstitial AdEvent: ") + TobrelAd::AdEventName(e));
  switch (e) {
    case AdEvent::None:
      Log::Info("TobrelAd Interstitial None - closed");
      if (adManager) adManager->UpdateTimeShow();
      RunOnce(onCloseNativeInter);
      // A rewarded request this interstitial served pays on its close.
      if (adManager) adManager->TriggerUserEarnedReward();
      // Comes last because LoadAd overwrites the status and can raise a failure before it returns;
      // by then the completion and the reward are done.
      if (tInterstitial) tInterstitial->LoadAd();
      break;
    // A failed show frees the waiting screen but does not update the show time or trigger a
    // reward.
    case AdEvent::ShowFailed: RunOnce(onCloseNativeInter); break;
    case AdEvent::ShowSuccess: Log::Info("TobrelAd Interstitial ShowSuccess"); break;
    default: break;
  }
}

void TAdManager::LoadNativeInterstitial() {
  Log::Info("LoadNativeInterstitial............");
  if (tInterstitial) tInterstitial->LoadAd();
}

// ---- the banner ----

void TAdManager::OnBannerEvent(AdEvent e) {
  if (e == AdEvent::ShowRequest) {
    // The native banner takes the place of the SDK's.
    if (adManager) adManager->HideBanner();
    ScheduleBannerRefresh();
  } else if (e == AdEvent::LoadAvaiable) {
    // OnAdLoaded raises this result before the banner shows itself, so the flag is already cleared
    // when the show request arrives.
    bannerLoadFailed = false;
  }
}

void TAdManager::OnLoadNativeBannerFail() {
  bannerLoadFailed = true;
  Log::Info("OnLoadNativeBannerFail............");
  if (adManager) adManager->ShowAd(AdType::Banner, "");
  // The native banner gets another try after the same interval, even though the ad manager has
  // been asked for its own.
  ScheduleBannerRefresh();
}

// Cancelling first leaves at most one refresh pending, counted from the latest call. With 30 s,
// calls at 0 s and 20 s give one refresh at 50 s, not one at 30 s as well. The string must match
// the name registered in DeclareMessages.
void TAdManager::ScheduleBannerRefresh() {
  CancelInvoke("RefreshBanner");
  Invoke("RefreshBanner", BannerRefreshSeconds);
}

void TAdManager::RefreshBanner() {
  if (!tBanner) return;
  Log::Info("TobrelAd Banner ShowRequest - destroyed and reload");
  // Destroying resets the status to None, so LoadNativeBanner takes its load branch instead of
  // showing the old ad again. The new banner then shows itself on arrival, which schedules the
  // next refresh.
  tBanner->DestroyAd();
  LoadNativeBanner();
}

void TAdManager::LoadNativeBanner() {
  Log::Info("LoadNativeBanner............");
  if (!tBanner) return;
  if (tBanner->Status() == AdEvent::LoadAvaiable)
    tBanner->ShowAd();
  else
    tBanner->LoadAd();
}

void TAdManager::ShowBanner() {
  // isCanShowAd stays true for a banner already on screen, so a repeated request goes to ShowAd,
  // which only reports the status again, and does not bring up the ad manager's banner beside it.
  if (!tBanner || !tBanner->isCanShowAd()) {
    if (adManager) adManager->ShowAd(AdType::Banner, "");
    return;
  }
  tBanner->ShowAd();
  Track("ad_native_banner_show");
}

void TAdManager::HideBanner() {
  Log::Info("HideBanner............");
  // Hiding discards the loaded ad, so ShowBanner goes to the ad manager until another native load
  // succeeds.
  if (tBanner) tBanner->DestroyAd();
}

// ---- the medium rectangle ----

void TAdManager::LoadNativeMREC() {
  Log::Info("LoadNativeMREC............");
  if (tMREC) tMREC->LoadAd();
}

void TAdManager::TMREC_onResult(AdEvent e) {
  Log::Info(std::string("TobrelAd MREC AdEvent: ") + TobrelAd::AdEventName(e));
  switch (e) {
    case AdEvent::None: LoadNativeMREC(); break;  // every hide or close is followed by a new load
    case AdEvent::LoadAvaiable:
      mrecLoadFailed = false;
      // It shows itself on the home screen only; elsewhere it waits for a request.
      if (engine::SceneManager::GetActiveScene().buildIndex() == 1) {
        // OnAdLoaded has set canShowAd before raising this result, so the ad can be shown from
        // inside the handler.
        Log::Info("Calling show mrec.............");
        ShowMREC();
      }
      break;
    case AdEvent::ShowRequest: Track("ad_native_mrec_show"); break;
    default: break;
  }
}

void TAdManager::OnLoadNativeMRECFail() {
  mrecLoadFailed = true;
  // The ad manager hands medium rectangles back to ShowMREC, so no other one shows.
  if (adManager) adManager->ShowAd(AdType::MREC, "");
}

// Without a loaded ad, ShowAd only raises the current status again. After a failed load that is
// LoadNotAvaiable, which TMREC_onResult ignores, so the fallback through the ad manager does not
// loop. From None it makes TMREC_onResult start a load.
void TAdManager::ShowMREC() {
  if (!tMREC) return;
  Log::Info("ShowMREC Native.......................");
  tMREC->ShowAd();
}

void TAdManager::HideMREC() {
  Log::Info("HideMREC Native............");
  // DestroyAd raises None, so TMREC_onResult starts the next load before this call returns.
  if (tMREC) tMREC->DestroyAd();
}

engine::ScreenRect TAdManager::GetMRECRect() const {
  return tMREC ? tMREC->GetPlaceholderRect() : engine::ScreenRect{};
}

// ---- the app-open ad ----

void TAdManager::LoadNativeAppOpen() {
  // With no app-open ad set, the failure is raised at once, so a listener is not left waiting for
  // an answer.
  Log::Info("LoadNativeAppOpen............");
  if (tAdAppOpen)
    tAdAppOpen->LoadAd();
  else
    OnNativeAppOpenFail.Raise();
}

void TAdManager::OnNativeAppOpenEvent(AdEvent e) {
  if (e == AdEvent::None) {
    Log::Info("TobrelAd AppOpen None - closed");
    if (adManager) adManager->UpdateTimeShow();
    RunOnce(onCloseNativeAppOpen);
  } else if (e == AdEvent::LoadAvaiable) {
    Log::Info("TobrelAd AppOpen Loaded");
    OnNativeAppOpenLoaded.Raise();
  }
}

void TAdManager::OnNativeAppOpenLoadedFail() { OnNativeAppOpenFail.Raise(); }

void TAdManager::ShowNativeAppOpen(std::function<void()> complete) {
  ShowOpeningAd(tAdAppOpen, onCloseNativeAppOpen, std::move(complete), "ad_native_app_open_show");
}

void TAdManager::LoadAd() {
  LoadNativeInterstitial();
  LoadNativeBanner();
}
