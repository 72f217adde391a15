#pragma once
// The sponge that wipes the cheeks.
#include "Scripts/Gameplay/MakeupSponge.h"

class BlushSponge : public MakeupSponge {
  ENGINE_COMPONENT(BlushSponge, MakeupSponge)

 public:
  engine::Ref<engine::Image> cheekBlush;

 protected:
  const char* ZoneTag() const override { return "Cheek"; }
  engine::Ref<engine::Image>* ZoneImage() override { return &cheekBlush; }
  // Leaving the cheek cuts the rubbing short.
  void OnLeaveZone() override;
};
