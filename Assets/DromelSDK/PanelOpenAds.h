#pragma once
// The app-open popup of a screen. When the app comes back to the foreground, online and with the
// interstitial cooldown passed (and no break or full-screen panel up), it asks the native-ad
// facade for an app-open ad and pops up while it waits: a slider fills over `duration` seconds
// of game time. It goes when the ad has closed, when the ad fails to load, or when the wait runs
// out, shrinking away 2 s later.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "platform/ads/AppStateEventNotifier.h"
#include "platform/tween/PopupTween.h"

namespace engine {
class Slider;
}  // namespace engine

class PanelOpenAds : public engine::Behaviour {
  ENGINE_COMPONENT(PanelOpenAds, engine::Behaviour)

 public:
  static constexpr float ShowSeconds = 0.2f;
  static constexpr float HideDelaySeconds = 2.f;
  static constexpr float HideSeconds = 0.3f;

  static void DeclareMessages(engine::MessageMap<PanelOpenAds>& m) {
    m.Add("ShowPopup", &PanelOpenAds::ShowPopup);
    m.Add("HidePopup", &PanelOpenAds::HidePopup);
  }

  // ---- scene data ----
  engine::Ref<engine::GameObject> panelContent;
  engine::Ref<engine::Slider> slider;
  float duration = 5.f;

  float timer = 0.f;
  bool isRunning = false;
  int32_t failLoadAdsCount = 0;
  platform::PopupTweenHandle popupTween;

  PanelOpenAds() = default;
  // A copy takes the scene data, not the original's running tween or subscriptions.
  PanelOpenAds(const PanelOpenAds& other)
      : Behaviour(other), panelContent(other.panelContent), slider(other.slider), duration(other.duration) {}

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnAppStateChanged(platform::ads::AppState state);
  void ShowPopup();
  void HidePopup();

  // The ads SDK's own app-open unit and a slider started alone: nothing calls or subscribes
  // these, and they do nothing.
  void StartSlider() {}
  void OnAppOpenAdClosed() {}
  void OnAppOpenAdFailedToLoad() {}
  void OnAppOpenAdLoaded() {}

 private:
  void OnNativeAppOpenLoaded();
  void OnNativeAppOpenLoadFailed();
  void ResetSlider();

  bool subscribed = false;
  int appStateToken = 0;
};
