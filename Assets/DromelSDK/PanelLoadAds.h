#pragma once
// The break panel. It stands in the loading scene, keeps its Instance and survives scene loads;
// the tool toggles ask it to show.
#include "engine/core/Behaviour.h"

class PanelLoadAds : public engine::Behaviour {
  ENGINE_COMPONENT(PanelLoadAds, engine::Behaviour)

 public:
  static PanelLoadAds* Instance() { return instance.get(); }

  void Awake() override;
  void OnDestroy() override;

  // May open the panel with an interstitial; the caller gets nothing back.
  void ShowPanel();
  // Whether the break panel is on screen; it never opens yet.
  bool IsPanelActive() const { return false; }

 private:
  static engine::Ref<PanelLoadAds> instance;
};
