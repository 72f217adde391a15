#pragma once
// The small value types shared by every engine layer: vectors, colours, rectangles.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Color.h"
#include "engine/render/Color32.h"
#include "engine/render/Rect.h"

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;

}  // namespace engine
