#pragma once
// Where a 2-D collider stands: its object's world position, rotation and scale.
#include <glm/vec2.hpp>

namespace engine {

struct Pose2D {
  glm::vec2 position{0.0f, 0.0f};
  float rotation = 0.0f;  // degrees, counter-clockwise
  glm::vec2 scale{1.0f, 1.0f};

  bool operator==(const Pose2D&) const = default;
};

}  // namespace engine
