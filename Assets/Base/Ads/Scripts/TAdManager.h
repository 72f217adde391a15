#pragma once
// The native-ad facade. It stands in the loading scene, keeps its Instance and survives scene
// loads. Until native interstitials exist, every interstitial request completes at once and goes
// on to the ad orchestrator.
#include <functional>
#include <string>

#include "DromelSDK/AdUnitConfig.h"
#include "engine/core/Behaviour.h"

class TAdManager : public engine::Behaviour {
  ENGINE_COMPONENT(TAdManager, engine::Behaviour)

 public:
  static TAdManager* Instance() { return instance.get(); }

  void Awake() override;
  void OnDestroy() override;

  // The completion runs when no native interstitial is shown, before the request moves on.
  void ShowInterstitial(AdUnitConfig::AdType type, const std::string& position,
                        std::function<void()> onComplete = nullptr);
  bool IsInterstitialReady() const { return false; }

 private:
  static engine::Ref<TAdManager> instance;
};
