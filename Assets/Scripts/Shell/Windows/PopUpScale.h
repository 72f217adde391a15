#pragma once
// The pop-up panels' scale animation (the toast, the rate-us window): 0.5 s from nothing to the
// laid-out scale with an overshoot, and 0.5 s back to nothing.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

class PopUpScale {
 public:
  static constexpr float kSeconds = 0.5f;
  // Sets the panel's scale to zero and tweens it to `to` ("easeOutBack").
  static void ScaleIn(engine::GameObject* panel, const engine::Vector3& to);
  // Tweens the panel to (0, 0, 1) ("easeInBack"); it carries a tween until done.
  static void ScaleOut(engine::GameObject* panel);
};
