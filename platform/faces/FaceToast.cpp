/*
 * Ages a notice each frame, fades it and destroys it.
 */
#include "platform/faces/FaceToast.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"

namespace platform {

void FaceToast::Update() {
  // Must come before the first fade: from 0.88, with 0.25 s left, the panel gets 0.44.
  if (panelAlpha < 0) panelAlpha = panel ? panel->color.a : 1.f;
  ageSeconds += engine::Time::unscaledDeltaTime();
  if (ageSeconds >= seconds) {
    engine::Destroy(gameObject());
    return;
  }
  const float left = seconds - ageSeconds;
  const float k = std::clamp(left / kFadeSeconds, 0.f, 1.f);
  if (panel) panel->color.a = panelAlpha * k;
  if (label) label->color.a = k;
}

}  // namespace platform
