/*
 * Supplies the lips tag and image to the sponge base, whose drag step lowers that image's alpha.
 */
#pragma once
// The sponge that wipes the lips.
#include "Scripts/Gameplay/MakeupSponge.h"

class LipstickSponge : public MakeupSponge {
  ENGINE_COMPONENT(LipstickSponge, MakeupSponge)

 public:
  engine::Ref<engine::Image> lipstick;

 protected:
  const char* ZoneTag() const override { return "Lips"; }
  engine::Ref<engine::Image>* ZoneImage() override { return &lipstick; }
};
