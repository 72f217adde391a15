/*
 * Points SoftBrush at the "EyeShadow" zone and its image, and supplies the path of the colour to
 * paint with.
 */
#pragma once
// The eye-shadow brush: paints the lids.
#include "Scripts/Gameplay/SoftBrush.h"

class EyeShadeBrush : public SoftBrush {
  ENGINE_COMPONENT(EyeShadeBrush, SoftBrush)

 public:
  engine::Ref<engine::Image> eyeShadow;

 protected:
  const char* ZoneTag() const override { return "EyeShadow"; }
  engine::Ref<engine::Image>* ZoneImage() override { return &eyeShadow; }
  std::string ColourPath() const override;
};
