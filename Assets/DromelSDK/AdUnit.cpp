/*
 * Takes one configured ad through loading, showing, hiding and release. LoadAd picks a loader by
 * ad type; the loader's result fills the pointer that IsLoaded tests and is reported to AdManager,
 * and ShowAd acts only on a filled pointer. Events of the SDK objects come back through handlers
 * that hold the unit weakly, so a shared_ptr must own the unit before anything is loaded. Banners
 * also run a refresh routine, hosted by the manager, that replaces the view while the banner is
 * meant to be visible.
 */
#include "DromelSDK/AdUnit.h"

#include <algorithm>
#include <type_traits>

#include "Base/Ads/Scripts/TAdManager.h"
#include "DromelSDK/AdManager.h"
#include "DromelSDK/FirebaseManager.h"
#include "DromelSDK/GameConfig.h"
#include "DromelSDK/Monet/AdMobAutoTracker.h"
#include "DromelSDK/PanelLoadAds.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneManager.h"

namespace ads = platform::ads;
using AdType = AdUnitConfig::AdType;

namespace {
// An SDK object is let go of after the event that is being told about it has run its course.
template <class T>
void ReleaseLater(std::shared_ptr<T>& held) {
  if (!held) return;
  // The empty closure takes over this reference and gives it up only once the main thread has
  // handled it, so an object is not destroyed inside its own event.
  engine::MainThread::Post([keep = std::move(held)] {});
  held.reset();
}

void RevenuePaid(const ads::AdValue& value, const ads::ResponseInfo& info) {
  // The SDK gives the amount in millionths of a currency unit: 2,500 is reported as 0.0025.
  if (FirebaseManager* firebase = FirebaseManager::Instance())
    firebase->OnAdRevenuePaidEvent(static_cast<double>(value.Value) / 1'000'000.0, info);
}
}  // namespace

// The manager is looked up once, here. Handlers cannot be attached yet, because weak_from_this
// gives an empty pointer until a shared_ptr owns the unit.
AdUnit::AdUnit(AdUnitConfig config) : config(std::move(config)), adManager(AdManager::Instance()) {}

AdUnit::~AdUnit() = default;

// A banner or MREC counts as loaded from the moment its view is made, before any ad has arrived; a
// failed load destroys the view and so turns the answer back to false. Full-screen ads must also
// pass CanShowAd, so one that can no longer be shown does not block a new load.
bool AdUnit::IsLoaded() const {
  switch (config.adType) {
    case AdType::Banner:
    case AdType::MREC: return bannerView != nullptr;
    case AdType::Interstitial:
    case AdType::InterstitialOpen: return interstitialAd && interstitialAd->CanShowAd();
    case AdType::Rewarded: return rewardedAd && rewardedAd->CanShowAd();
    case AdType::AppOpen: return appOpenAd && appOpenAd->CanShowAd();
    case AdType::RewardedInter: return rewardedInterstitialAd && rewardedInterstitialAd->CanShowAd();
    case AdType::NativeOverlay: return nativeOverlayAd != nullptr;
    // These types have no SDK object in this class, so ShowAd always stops at its first check for
    // them.
    case AdType::Native:
    case AdType::NativeOverlayBottom: return false;
  }
  return false;
}

// Both early returns only log: the manager gets neither a loaded nor a failed report from such a
// call.
void AdUnit::LoadAd() {
  if (config.adUnitId.empty()) {
    engine::Log::Warning("No valid ad unit ID provided for " + config.adName);
    return;
  }
  if (IsLoaded()) {
    engine::Log::Info(config.adName + " loaded............");
    return;
  }
  ads::AdRequest request;
  engine::Log::Info("Loading ad " + config.adName + " with ID: " + config.adUnitId);
  switch (config.adType) {
    case AdType::Banner:
    case AdType::MREC: LoadBannerOrMREC(request); break;
    case AdType::Interstitial:
    case AdType::InterstitialOpen: LoadFullScreen(&AdUnit::interstitialAd, request); break;
    case AdType::Rewarded: LoadFullScreen(&AdUnit::rewardedAd, request); break;
    case AdType::AppOpen: LoadFullScreen(&AdUnit::appOpenAd, request); break;
    case AdType::NativeOverlay: LoadNativeOverlay(request); break;
    case AdType::RewardedInter: LoadFullScreen(&AdUnit::rewardedInterstitialAd, request); break;
    case AdType::Native:
    case AdType::NativeOverlayBottom: break;
  }
}

// ---- banner and medium rectangle ----

void AdUnit::LoadBannerOrMREC(const ads::AdRequest& request) {
  engine::Log::Info(">>>>>>>>>>>>>>>>>LoadBannerOrMREC<<<<<<<<<<<<<<");
  if (bannerView) {
    StopBannerRefresh();
    DestroyBannerView();
  }
  const bool mrec = config.adType == AdType::MREC;
  const ads::AdSize size =
      mrec ? ads::AdSize::MediumRectangle()
           : ads::AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(ads::AdSize::FullWidth);
  // The configured number is used directly as the SDK's position, so the two numberings must
  // agree.
  const auto standard = static_cast<ads::AdPosition>(config.position);
  engine::ScreenRect placeholder;
  if (mrec)
    if (TAdManager* facade = TAdManager::Instance()) placeholder = facade->GetMRECRect();
  // A rectangle with x or y equal to 0 counts as not set: (0, 120) falls back to the configured
  // standard position, while (40, 120) is used.
  if (mrec && placeholder.x != 0 && placeholder.y != 0) {
    engine::Log::Infof("MREC position from Tobrel: (x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", placeholder.x,
                       placeholder.y, placeholder.width, placeholder.height);
    // The casts drop the fraction, so x = 12.7 places the view at 12.
    bannerView = std::make_shared<ads::BannerView>(config.adUnitId, size, static_cast<int>(placeholder.x),
                                                   static_cast<int>(placeholder.y));
  } else {
    bannerView = std::make_shared<ads::BannerView>(config.adUnitId, size, standard);
  }
  // The handlers go on before the request, so that even an immediate answer is heard.
  AttachBannerHandlers(*bannerView);
  bannerView->LoadAd(request);
}

// Leaves bannerView null whatever Destroy does. The view itself is let go later, since a failed
// load calls this from the view's own event.
void AdUnit::DestroyBannerView() {
  if (!bannerView) return;
  try {
    bannerView->Destroy();
  } catch (...) {
    // A view that cannot be destroyed is dropped all the same.
  }
  ReleaseLater(bannerView);
}

// Opened, closed and clicked, as every format reports them.
template <class Ad>
void AdUnit::AttachShowHandlers(Ad& ad) {
  // The unit owns the ad and the ad owns these handlers; a strong capture would close the circle
  // and keep both alive for good.
  std::weak_ptr<AdUnit> weak = weak_from_this();
  ad.OnAdFullScreenContentOpened += [weak] {
    if (auto self = weak.lock()) self->OnOpened();
  };
  ad.OnAdFullScreenContentClosed += [weak] {
    if (auto self = weak.lock()) self->OnClosed();
  };
  ad.OnAdClicked += [weak] {
    if (auto self = weak.lock()) self->OnClicked();
  };
}

template <class Ad>
void AdUnit::AttachRevenueHandler(Ad& ad) {
  std::weak_ptr<AdUnit> weak = weak_from_this();
  // The event lives in the ad, so the handler never outlives the ad it reads.
  Ad* raw = &ad;
  ad.OnAdPaid += [weak, raw](ads::AdValue value) {
    // The lock only asks whether the unit still exists; the figures come from the event and the
    // ad.
    if (weak.lock()) RevenuePaid(value, raw->GetResponseInfo());
  };
}

void AdUnit::AttachBannerHandlers(ads::BannerView& view) {
  std::weak_ptr<AdUnit> weak = weak_from_this();
  view.OnBannerAdLoaded += [weak] {
    if (auto self = weak.lock()) self->OnBannerLoaded();
  };
  view.OnBannerAdLoadFailed += [weak](ads::LoadAdError error) {
    if (auto self = weak.lock()) self->OnBannerLoadFailed(error);
  };
  AttachShowHandlers(view);
  AttachRevenueHandler(view);
}

void AdUnit::OnBannerLoaded() {
  AdManager* manager = adManager.get();
  if (manager) manager->TriggerAdLoaded(config.adType);
  // A freshly loaded MREC is hidden when the loading panel exists but is not active, except in the
  // scene with build index 1. Without a panel it is left as it is.
  if (config.adType == AdType::MREC && bannerView) {
    PanelLoadAds* panel = PanelLoadAds::Instance();
    if (panel && !panel->IsPanelActive() && engine::SceneManager::GetActiveScene().buildIndex() != 1)
      bannerView->Hide();
  }
  // Brings the refresh back after a failed load had stopped it. During an ordinary refresh the
  // loop is still running and this call does nothing.
  if (config.adType == AdType::Banner && isBannerVisible) StartBannerRefreshIfNeeded();
}

void AdUnit::OnBannerLoadFailed(const ads::LoadAdError& error) {
  // The view goes before the report: IsLoaded must already be false when the manager reacts, or a
  // new LoadAd on this unit would return early.
  DestroyBannerView();
  if (AdManager* manager = adManager.get()) manager->TriggerAdFailedToLoad(config.adType, error);
  if (config.adType == AdType::Banner) StopBannerRefresh();
}

// Ten seconds is the floor: a configured 5 waits 10, a configured 30 waits 30.
float AdUnit::BannerRefreshSeconds() const { return static_cast<float>(std::max(10, GameConfig::BannerRefreshTime)); }

// The IsRunning check keeps a unit to one loop, however often a show or a load asks for it.
// Without a manager there is nothing to run the routine, so no refresh starts.
void AdUnit::StartBannerRefreshIfNeeded() {
  if (config.adType != AdType::Banner || bannerRefreshRoutine.IsRunning() || !isBannerVisible) return;
  if (AdManager* manager = adManager.get()) bannerRefreshRoutine = manager->StartRoutine(BannerRefreshLoop());
}

void AdUnit::StopBannerRefresh() {
  if (!bannerRefreshRoutine) return;
  if (AdManager* manager = adManager.get()) manager->StopRoutine(bannerRefreshRoutine);
  bannerRefreshRoutine = {};
}

engine::Routine AdUnit::BannerRefreshLoop() {
  while (true) {
    if (!bannerView || !isBannerVisible) break;
    // Read anew before every wait: remote configuration may have changed it.
    const double seconds = BannerRefreshSeconds();
    co_await engine::WaitForSeconds(seconds);
    // Checked again because the banner may have been hidden or its view lost during the wait.
    if (!bannerView || !isBannerVisible) break;
    // Destroying the view first makes LoadBannerOrMREC skip its own clean-up, which would stop the
    // very routine that is running here.
    DestroyBannerView();
    LoadBannerOrMREC(ads::AdRequest{});
  }
  bannerRefreshRoutine = {};
}

// ---- full-screen formats ----

template <class Ad>
void AdUnit::LoadFullScreen(std::shared_ptr<Ad> AdUnit::*slot, const ads::AdRequest& request) {
  std::weak_ptr<AdUnit> weak = weak_from_this();
  // The slot is a pointer to the member that is to receive the ad, such as &AdUnit::rewardedAd,
  // which lets one body serve the different full-screen formats.
  Ad::Load(config.adUnitId, request, [weak, slot](std::shared_ptr<Ad> ad, std::shared_ptr<ads::LoadAdError> error) {
    // A load that answers after the ad manager is gone (quit, a test's reset) does nothing.
    if (auto self = weak.lock()) self->OnFullScreenLoaded(slot, std::move(ad), error);
  });
}

template <class Ad>
void AdUnit::OnFullScreenLoaded(std::shared_ptr<Ad> AdUnit::*slot, std::shared_ptr<Ad> ad,
                                const std::shared_ptr<ads::LoadAdError>& error) {
  AdManager* manager = adManager.get();
  // The missing ad decides that a load failed, not the error. If neither came, a default error is
  // reported.
  if (!ad) {
    if (manager) manager->TriggerAdFailedToLoad(config.adType, error ? *error : ads::LoadAdError{});
    return;
  }
  // The ad is stored and its handlers attached before the manager is told, so a show started from
  // that report finds the unit loaded and its events are heard.
  this->*slot = ad;
  AttachFullScreenHandlers(*ad);
  if (manager) manager->TriggerAdLoaded(config.adType);
  AdMobAutoTracker::Bind(ad);
}

void AdUnit::AttachFullScreenHandlers(ads::FullScreenAd& ad) {
  AttachShowHandlers(ad);
  std::weak_ptr<AdUnit> weak = weak_from_this();
  // Only full-screen ads get this handler; banners and overlays attach the shared show handlers
  // without it.
  ad.OnAdFullScreenContentFailed += [weak](ads::AdError error) {
    if (auto self = weak.lock()) self->OnFailedToOpen(error);
  };
  AttachRevenueHandler(ad);
}

// ---- native overlay ----

void AdUnit::LoadNativeOverlay(const ads::AdRequest& request) {
  ads::NativeAdOptions options;
  options.mediaAspectRatio = ads::MediaAspectRatio::Any;
  options.adChoicesPlacement = ads::AdChoicesPlacement::BottomLeft;
  std::weak_ptr<AdUnit> weak = weak_from_this();
  ads::NativeOverlayAd::Load(config.adUnitId, request, options,
                             [weak](std::shared_ptr<ads::NativeOverlayAd> ad, std::shared_ptr<ads::LoadAdError> error) {
                               if (auto self = weak.lock()) self->OnNativeOverlayLoaded(std::move(ad), error);
                             });
}

void AdUnit::OnNativeOverlayLoaded(std::shared_ptr<ads::NativeOverlayAd> ad,
                                   const std::shared_ptr<ads::LoadAdError>& error) {
  AdManager* manager = adManager.get();
  if (!ad) {
    if (manager) manager->TriggerAdFailedToLoad(config.adType, error ? *error : ads::LoadAdError{});
    return;
  }
  engine::Log::Info("Native Overlay ad " + config.adName + " loaded with ID: " + config.adUnitId);
  nativeOverlayAd = ad;
  if (manager) manager->TriggerAdLoaded(config.adType);
  AttachShowHandlers(*ad);  // an overlay's revenue is not reported
  AdMobAutoTracker::Bind(ad);
}

// ---- events of every format ----

void AdUnit::LogShowEvent() {
  if (FirebaseManager* firebase = FirebaseManager::Instance()) firebase->ShowAd(config.adType, config.adName);
}

void AdUnit::OnOpened() {
  if (AdManager* manager = adManager.get()) manager->TriggerAdShown(config.adType);
  // App-open and overlay ads are counted when they open, the other full-screen ads when they close.
  if (config.adType == AdType::AppOpen || config.adType == AdType::NativeOverlay) LogShowEvent();
}

void AdUnit::OnClosed() {
  // Drops the extra reference taken by ShowFullScreen. The format's own pointer keeps the ad until
  // the next successful load replaces it; for an overlay there is nothing to release here.
  ReleaseLater(onScreen);
  if (config.adType == AdType::NativeOverlay) engine::Log::Info("Native Overlay ad " + config.adName + " closed");
  if (AdManager* manager = adManager.get()) manager->TriggerAdClosed(config.adType);
  // App-open and overlay ads were already counted in OnOpened, so counting them here as well would
  // log one show twice.
  switch (config.adType) {
    case AdType::Interstitial:
    case AdType::InterstitialOpen:
    case AdType::Rewarded:
    case AdType::RewardedInter: LogShowEvent(); break;
    default: break;
  }
}

void AdUnit::OnFailedToOpen(const ads::AdError& error) {
  // No close follows, so nothing else would load this type again: no reward, no cooldown, a new load.
  ReleaseLater(onScreen);
  engine::Log::Warning("[AdManager] " + config.adName + " failed to open: " + error.GetMessage());
  AdManager* manager = adManager.get();
  if (!manager) return;
  switch (config.adType) {
    case AdType::Interstitial:
    case AdType::Rewarded:
    case AdType::RewardedInter: manager->LoadAdSequentially(config.adType); break;
    default: break;  // the types a close does not reload either
  }
}

void AdUnit::OnClicked() {
  if (AdManager* manager = adManager.get()) manager->TriggerAdClicked(config.adType);
}

void AdUnit::HandleAdFailed(const ads::AdError& error) {
  if (AdManager* manager = adManager.get()) manager->TriggerAdFailedToLoad(config.adType, error);
}

// The routine works through a plain this, as BannerRefreshLoop does, so the unit must stay alive
// until it ends. LoadAd checks again after the wait and skips an ad that has loaded meanwhile.
engine::Routine AdUnit::DelayedLoadAd(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  LoadAd();
}

// ---- show and hide ----

template <class Ad>
void AdUnit::ShowFullScreen(const std::shared_ptr<Ad>& ad) {
  // A second owner keeps the ad alive while it is on screen, even if a new load replaces the
  // format's own pointer. It is set before Show, so a close or failure that comes at once finds it
  // to release.
  onScreen = ad;
  // The branch is chosen at compile time because only the two rewarded formats have a Show that
  // takes a reward callback.
  if constexpr (std::is_same_v<Ad, ads::RewardedAd> || std::is_same_v<Ad, ads::RewardedInterstitialAd>) {
    std::weak_ptr<AdUnit> weak = weak_from_this();
    // The SDK's reward amount is ignored; the manager learns only that a reward was earned, and
    // decides what that pays.
    ad->Show([weak](ads::Reward) {
      if (auto self = weak.lock())
        if (AdManager* manager = self->adManager.get()) manager->TriggerUserEarnedReward();
    });
  } else {
    ad->Show();
  }
}

void AdUnit::ShowAd() {
  if (!IsLoaded()) return;
  switch (config.adType) {
    case AdType::Banner:
    case AdType::MREC:
      engine::Log::Info("Show " + config.adName + " with ID: " + config.adUnitId);
      bannerView->Show();
      // Reported by hand, without waiting for an opened event; the full-screen formats report
      // their show from OnOpened.
      if (AdManager* manager = adManager.get()) manager->TriggerAdShown(config.adType);
      if (config.adType == AdType::Banner) {
        // Must be set before the next call, which starts no loop for a banner that is not visible.
        isBannerVisible = true;
        StartBannerRefreshIfNeeded();
      }
      break;
    case AdType::Interstitial:
    case AdType::InterstitialOpen: ShowFullScreen(interstitialAd); break;
    case AdType::Rewarded: ShowFullScreen(rewardedAd); break;
    case AdType::RewardedInter: ShowFullScreen(rewardedInterstitialAd); break;
    case AdType::AppOpen: ShowFullScreen(appOpenAd); break;
    case AdType::NativeOverlay: {
      engine::Log::Info("Showing Native Overlay ad");
      ads::NativeTemplateStyle style;
      style.TemplateId = "medium";
      // The template is rendered first, as Show displays what has been rendered.
      nativeOverlayAd->RenderTemplate(style, ads::AdPosition::Center);
      nativeOverlayAd->Show();
      break;
    }
    case AdType::Native:
    case AdType::NativeOverlayBottom: break;
  }
}

void AdUnit::HideBanner() {
  if (config.adType != AdType::Banner || !bannerView) return;
  // Cleared so that a load finishing after the hide does not start the refresh again. The view is
  // kept, so ShowAd can bring the banner back without a new load.
  isBannerVisible = false;
  StopBannerRefresh();
  bannerView->Hide();
  engine::Log::Info("Banner " + config.adName + " hidden");
}

void AdUnit::HideMREC() {
  if (config.adType != AdType::MREC || !bannerView) return;
  bannerView->Hide();
  engine::Log::Info("MREC " + config.adName + " hidden");
}

// Unlike a hidden banner, a hidden overlay is destroyed, so it must be loaded again before the
// next show.
void AdUnit::HideNativeOverlayAd() {
  if (!nativeOverlayAd) return;
  nativeOverlayAd->Hide();
  nativeOverlayAd->Destroy();
  // Emptied before the manager hears of the close, so that a reload begun from that report is not
  // skipped as already loaded.
  nativeOverlayAd.reset();
  if (AdManager* manager = adManager.get()) {
    manager->TriggerAdClosed(config.adType);
    // Makes the hiding of an overlay count for the full-screen cooldown.
    manager->UpdateTimeShow();
  }
  engine::Log::Info("Native Overlay ad " + config.adName + " hidden");
}
