/*
 * Tells the shared SoftBrush what it works on: the zone's tag, the image to paint and the colour's
 * path.
 */
#pragma once
// The blush brush: paints the cheeks.
#include "Scripts/Gameplay/SoftBrush.h"

class BlushBrush : public SoftBrush {
  ENGINE_COMPONENT(BlushBrush, SoftBrush)

 public:
  engine::Ref<engine::Image> cheekBlush;

 protected:
  const char* ZoneTag() const override { return "Cheek"; }
  engine::Ref<engine::Image>* ZoneImage() override { return &cheekBlush; }
  std::string ColourPath() const override;
};
