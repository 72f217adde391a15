#pragma once
// One vertex of the drawing path: screen pixels with y up from the bottom-left, texture
// coordinates with v up from the texture's bottom row, and a colour that tints the texel.
#include "engine/render/Types.h"

namespace engine {

struct Vertex {
  Vector2 position{0, 0};
  Vector2 uv{0, 0};
  Color color = Color::White();
};

}  // namespace engine
