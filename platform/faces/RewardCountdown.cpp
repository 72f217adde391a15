/*
 * Counts down each frame and rewrites the note.
 */
#include "platform/faces/RewardCountdown.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"

namespace platform {

void RewardCountdown::Start() {
  left = seconds;
  Show();
}

void RewardCountdown::Update() {
  if (left <= 0) return;
  left -= engine::Time::unscaledDeltaTime();
  Show();
}

void RewardCountdown::Show() {
  if (!label) return;
  // Rounded up: 4.2 s reads 5, and 0 does not appear while time is left.
  if (left > 0)
    label->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s";
  else
    label->text = "Reward earned: close the ad";
}

}  // namespace platform
