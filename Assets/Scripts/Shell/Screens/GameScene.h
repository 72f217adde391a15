#pragma once
// Base of every screen controller, with the two banner-layout hooks.
#include "engine/core/Behaviour.h"

class GameScene : public engine::Behaviour {
  ENGINE_ABSTRACT_COMPONENT(GameScene, engine::Behaviour)

 public:
  bool bannerDisplayState = false;
  bool refreshPosition = false;
  float currentPositionY = 0;

  virtual bool NeedToDisplayBanner() = 0;
  virtual bool PrepareForBannerView(bool displayBanner);
  void CheckPositionBanner() {}

  // Screens with a first-frame step of their own replace this one.
  void Start() override;
};
