/*
 * Adds one of two offsets to the element's local position when it awakes, picked by screen aspect;
 * wider screens leave it unmoved.
 */
#include "Scripts/Shell/Screens/TallScreenPositioner.h"

#include "Scripts/Shell/Screens/ScreenAspect.h"
#include "engine/core/Transform.h"

void TallScreenPositioner::Awake() {
  float aspect = ScreenAspect::Current();
  engine::Vector2 shift;
  if (aspect <= 0.5f)
    shift = positionVaryThin;
  else if (aspect <= 0.625f)
    shift = positionThin;
  else
    return;
  transform()->SetLocalPosition(transform()->localPosition() + engine::Vector3(shift, 0.f));
}
