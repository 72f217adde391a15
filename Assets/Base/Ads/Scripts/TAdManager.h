#pragma once
// The native-ad facade: the plugin's native ads ahead of the ads SDK's. It owns five native ads (a
// banner, a medium rectangle, an interstitial, an interstitial shown while the app opens and an
// app-open ad), decides when each loads and reloads, shows the interstitial for the screens with a
// completion, shows a freshly loaded medium rectangle by itself only on the home screen, keeps the
// banner fresh by destroying and loading it again 30 s after each show request, and hands a
// request to the ad manager whenever its native ad has nothing to show. It stands in the loading
// scene, keeps its Instance and survives scene loads; a later copy destroys itself.
//
// A completion runs at most once, when the ad it waits for has closed or failed, maybe after the
// screen that asked has gone: one that reaches a screen holds it by a weak handle.
#include <functional>
#include <string>

#include "Base/Ads/Scripts/TobrelAd.h"
#include "DromelSDK/AdUnitConfig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Messages.h"
#include "engine/core/Screen.h"

class AdManager;

class TAdManager : public engine::Behaviour {
  ENGINE_COMPONENT(TAdManager, engine::Behaviour)

 public:
  using AdEvent = TobrelAd::AdEvent;
  using AdType = AdUnitConfig::AdType;
  // Game seconds from a banner show request (or a failed banner) to its destroy and reload.
  static constexpr float BannerRefreshSeconds = 30.f;

  static void DeclareMessages(engine::MessageMap<TAdManager>& m) { m.Add("RefreshBanner", &TAdManager::RefreshBanner); }

  // ---- scene data: the five native ads, which live as long as the facade ----
  engine::Ref<TobrelAd> tBanner;
  engine::Ref<TobrelAd> tInterstitial;
  engine::Ref<TobrelAd> tMREC;
  engine::Ref<TobrelAd> tAdInterOpen;
  engine::Ref<TobrelAd> tAdAppOpen;

  static TAdManager* Instance() { return instance.get(); }

  // What runs when the ad being shown closes; the next show of the same ad replaces it.
  std::function<void()> onCloseNativeInter;
  std::function<void()> onCloseNativeInterOpen;
  std::function<void()> onCloseNativeAppOpen;

  engine::Event<> OnInterOpenLoaded;
  engine::Event<> OnInterOpenLoadFail;
  engine::Event<> OnNativeAppOpenLoaded;
  engine::Event<> OnNativeAppOpenFail;

  void Awake() override;
  void OnDestroy() override;

  // The completion runs when the native interstitial shown has closed or failed to show; at once
  // when it is not loaded (the request then goes to the ad manager), or when an interstitial
  // request finds it ready inside the cooldown (nothing is shown).
  void ShowInterstitial(AdType adType, const std::string& position, std::function<void()> complete = nullptr);
  bool IsInterstitialReady() const;
  void LoadNativeInterstitial();

  void ShowNativeInterOpen(std::function<void()> complete);
  void ShowNativeAppOpen(std::function<void()> complete);
  void LoadNativeAppOpen();

  void LoadNativeBanner();
  void ShowBanner();
  void HideBanner();
  void RefreshBanner();

  void LoadNativeMREC();
  void ShowMREC();
  void HideMREC();
  // The native medium rectangle's place in pixels (x from the left, y from the top); zero without one.
  engine::ScreenRect GetMRECRect() const;

  // The interstitial, then the banner.
  void LoadAd();

  bool IsBannerLoadFailed() const { return bannerLoadFailed; }
  bool IsMRECLoadFailed() const { return mrecLoadFailed; }

 private:
  void OnFinishInitAds();
  void OnNativeInterOpenEvent(AdEvent e);
  void OnNativeInterOpenLoadedFail();
  void OnNativeEvent(AdEvent e);
  void OnBannerEvent(AdEvent e);
  void OnLoadNativeBannerFail();
  void TMREC_onResult(AdEvent e);
  void OnLoadNativeMRECFail();
  void OnNativeAppOpenEvent(AdEvent e);
  void OnNativeAppOpenLoadedFail();
  // The opening interstitial is over, shown or not: the native interstitial and banner load.
  void AfterInterOpen();
  void ScheduleBannerRefresh();
  // Shows a loaded opening ad with its completion kept, or completes at once.
  void ShowOpeningAd(const engine::Ref<TobrelAd>& ad, std::function<void()>& kept, std::function<void()> complete,
                     const char* event);
  // Runs a kept completion, cleared first so that a repeated close cannot run it again.
  static void RunOnce(std::function<void()>& kept);
  void SubscribeAll(bool add);

  static engine::Ref<TAdManager> instance;
  bool subscribed = false;
  bool bannerLoadFailed = false;
  bool mrecLoadFailed = false;
  // The ad manager whose start it follows, kept so that the teardown makes none.
  engine::Ref<AdManager> adManager;
};
