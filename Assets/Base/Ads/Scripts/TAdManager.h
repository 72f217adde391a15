#pragma once
// The native-ad facade. It stands in the loading scene, keeps its Instance and survives scene
// loads. Until native ads are bridged it shows none: the native banner counts as failed (so the
// ads SDK's banner serves), medium rectangles and native loads do nothing, and an interstitial
// request completes at once and goes on to the ad orchestrator.
#include <functional>
#include <string>
#include <vector>

#include "DromelSDK/AdUnitConfig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Screen.h"

class TAdManager : public engine::Behaviour {
  ENGINE_COMPONENT(TAdManager, engine::Behaviour)

 public:
  // One request the facade was asked to show while its native interstitial was ready.
  struct InterstitialRequest {
    AdUnitConfig::AdType type;
    std::string position;
  };

  static TAdManager* Instance() { return instance.get(); }

  void Awake() override;
  void OnDestroy() override;

  // The completion runs when no native interstitial is shown, before the request moves on.
  void ShowInterstitial(AdUnitConfig::AdType type, const std::string& position,
                        std::function<void()> onComplete = nullptr);
  bool IsInterstitialReady() const { return interstitialReady; }

  bool IsBannerLoadFailed() const { return bannerLoadFailed; }
  void ShowMREC() {}
  void HideMREC() {}
  // The native MREC placeholder in pixels (x from the left, y from the top); none yet.
  engine::ScreenRect GetMRECRect() const { return {}; }
  void LoadNativeInterstitial() {}
  void LoadNativeBanner() {}

  // For tests until the native ads exist: marks the native interstitial ready (one show uses it
  // up), lists what it was asked to show, and lets the native banner work.
  void SetInterstitialReady(bool ready) { interstitialReady = ready; }
  void SetBannerLoadFailed(bool failed) { bannerLoadFailed = failed; }
  const std::vector<InterstitialRequest>& ShownInterstitials() const { return shownInterstitials; }

 private:
  static engine::Ref<TAdManager> instance;
  bool interstitialReady = false;
  // A working native banner would leave no banner request to the ads SDK.
  bool bannerLoadFailed = true;
  std::vector<InterstitialRequest> shownInterstitials;
};
