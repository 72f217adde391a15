/*
 * Supplies the lashes' tag and image to the sponge base, whose drag step lowers that image's
 * alpha.
 */
#pragma once
// The sponge that wipes the lashes.
#include "Scripts/Gameplay/MakeupSponge.h"

class MascaraSponge : public MakeupSponge {
  ENGINE_COMPONENT(MascaraSponge, MakeupSponge)

 public:
  engine::Ref<engine::Image> eyelashes;

 protected:
  const char* ZoneTag() const override { return "Eyelashes"; }
  engine::Ref<engine::Image>* ZoneImage() override { return &eyelashes; }
};
