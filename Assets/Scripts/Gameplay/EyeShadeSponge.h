/*
 * Points MakeupSponge at the same "EyeShadow" zone that EyeShadeBrush paints; it needs no colour
 * path.
 */
#pragma once
// The sponge that wipes the lids.
#include "Scripts/Gameplay/MakeupSponge.h"

class EyeShadeSponge : public MakeupSponge {
  ENGINE_COMPONENT(EyeShadeSponge, MakeupSponge)

 public:
  engine::Ref<engine::Image> eyeShadow;

 protected:
  const char* ZoneTag() const override { return "EyeShadow"; }
  engine::Ref<engine::Image>* ZoneImage() override { return &eyeShadow; }
};
