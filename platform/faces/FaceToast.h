#pragma once
// A notice of the player's face: stays, then fades out over its last half second and removes
// itself. Runs on unscaled time, so a paused game still clears it.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace platform {

class FaceToast : public engine::Behaviour {
  ENGINE_COMPONENT(FaceToast, engine::Behaviour)

 public:
  static constexpr float kFadeSeconds = 0.5f;

  engine::Ref<engine::Image> panel;
  engine::Ref<engine::Text> label;
  float seconds = 2.0f;

  float age() const { return ageSeconds; }
  void Update() override;

 private:
  float ageSeconds = 0;
  float panelAlpha = -1;  // the panel's own alpha, read on the first frame
};

}  // namespace platform
