/*
 * Covers the wait for an app-open ad with a popup and a timed slider. A return to the foreground
 * that passes the checks in OnAppStateChanged requests the ad and calls ShowPopup, and Update then
 * advances the slider. The ad closing, the load failing and the timer running out all lead to
 * HidePopup, which stops the timer and queues a delayed shrink. Showing and hiding share
 * popupTween, so the later call wins.
 */
#include "DromelSDK/PanelOpenAds.h"

#include <algorithm>

#include "Base/Ads/Scripts/TAdManager.h"
#include "DromelSDK/AdManager.h"
#include "DromelSDK/Native/FullScreenNativeAd.h"
#include "DromelSDK/PanelLoadAds.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"

using engine::Log;
using platform::PopupEase;
using platform::PopupTween;

void PanelOpenAds::Start() {
  // Set even without a facade, because the app-state subscription below is made in either case.
  subscribed = true;
  if (TAdManager* facade = TAdManager::Instance()) {
    facade->OnNativeAppOpenLoaded.Add(this, &PanelOpenAds::OnNativeAppOpenLoaded);
    facade->OnNativeAppOpenFail.Add(this, &PanelOpenAds::OnNativeAppOpenLoadFailed);
  }
  engine::Ref<PanelOpenAds> self(this);
  appStateToken = platform::ads::AppStateEventNotifier::AppStateChanged() += [self](platform::ads::AppState state) {
    if (self) self->OnAppStateChanged(state);
  };
  if (panelContent) panelContent->SetActive(false);
  ResetSlider();
}

void PanelOpenAds::OnDestroy() {
  // The delayed shrink's completion reaches the content: it goes with the popup.
  popupTween.Kill();
  if (!subscribed) return;
  subscribed = false;
  if (TAdManager* facade = TAdManager::Instance()) {
    facade->OnNativeAppOpenLoaded.Remove(this, &PanelOpenAds::OnNativeAppOpenLoaded);
    facade->OnNativeAppOpenFail.Remove(this, &PanelOpenAds::OnNativeAppOpenLoadFailed);
  }
  platform::ads::AppStateEventNotifier::AppStateChanged().Remove(appStateToken);
}

void PanelOpenAds::ResetSlider() {
  timer = 0;
  if (slider) slider->SetValue(0);
  isRunning = false;
}

void PanelOpenAds::Update() {
  if (!isRunning) return;
  timer += engine::Time::deltaTime();
  // Without a slider the timer still runs, so the popup ends on time.
  const float maximum = slider ? slider->maxValue : 1.f;
  // With a duration of 5 and a maximum of 10, a timer at 2 puts the slider at 4. The clamp holds a
  // long last frame at the maximum.
  if (slider) slider->SetValue(maximum * std::clamp(timer / duration, 0.f, 1.f));
  if (timer >= duration) {
    if (slider) slider->SetValue(maximum);
    isRunning = false;
    HidePopup();
  }
}

void PanelOpenAds::OnAppStateChanged(platform::ads::AppState state) {
  PanelLoadAds* breakPanel = PanelLoadAds::Instance();
  // A panel with no instance counts as not showing.
  if (breakPanel && breakPanel->IsPanelActive()) {
    Log::Info("PanelLoadAds is showing, skip App Open Ad");
    return;
  }
  FullScreenNativeAd* fullScreen = FullScreenNativeAd::Instance();
  if (fullScreen && fullScreen->IsShowAd()) {
    Log::Info("FullScreenNativeAd is showing, skip App Open Ad");
    return;
  }
  Log::Info(std::string("OnAppStateChanged: ") + platform::ads::ToString(state));
  AdManager* ads = AdManager::Instance();
  if (!ads || !ads->IsDurationInterstitialPass()) return;
  // Going to the background raises this event too; only the return, and only online, goes on to
  // ask for an ad.
  if (state != platform::ads::AppState::Foreground ||
      engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
    return;
  // Asked for first: a facade without the ad fails at once, and the popup comes all the same.
  if (TAdManager* facade = TAdManager::Instance()) facade->LoadNativeAppOpen();
  // If the load failed at once, HidePopup has already queued a shrink. ShowPopup kills it and
  // restarts the timer, so the popup then stays until the slider is full.
  ShowPopup();
}

void PanelOpenAds::ShowPopup() {
  Log::Info("ShowPopup called");
  ResetSlider();
  isRunning = true;
  if (!panelContent) return;
  panelContent->SetActive(true);
  panelContent->transform()->SetLocalScale({0, 0, 0});
  // A shrink still waiting out its delay would otherwise switch off the content just shown.
  popupTween.Kill();
  popupTween = PopupTween::TweenScale(panelContent->transform(), {1, 1, 1}, ShowSeconds);
  popupTween.SetEase(PopupEase::OutBack);
}

void PanelOpenAds::OnNativeAppOpenLoaded() {
  TAdManager* facade = TAdManager::Instance();
  if (!facade) return;
  // The ad may close after this screen has gone.
  engine::Ref<PanelOpenAds> self(this);
  // The timer is not stopped here, so it may run out while the ad is up and HidePopup may run
  // twice; the second call just replaces the first one's tween.
  facade->ShowNativeAppOpen([self] {
    Log::Info("Native App Open Ad closed callback");
    if (self) self->HidePopup();
  });
}

void PanelOpenAds::OnNativeAppOpenLoadFailed() { HidePopup(); }

void PanelOpenAds::HidePopup() {
  Log::Info("HidePopup called");
  failLoadAdsCount = 0;
  ResetSlider();
  popupTween.Kill();
  if (!panelContent) return;
  // The completion holds the content rather than this component and tests it when it runs.
  engine::Ref<engine::GameObject> content = panelContent;
  popupTween = PopupTween::TweenScale(panelContent->transform(), {0, 0, 0}, HideSeconds);
  // The content goes inactive about 2.3 s after the call: 2 s of delay, then 0.3 s of shrinking.
  popupTween.SetEase(PopupEase::InBack).SetDelay(HideDelaySeconds).OnComplete([content] {
    if (content) content->SetActive(false);
  });
}
