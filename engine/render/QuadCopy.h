#pragma once
// Reads a quad of the drawing path (four corners, two triangles) as a copy of a texture rectangle:
// a rectangle on the screen, rotated but not skewed, showing an axis-aligned part of the texture in
// one colour. Such quads can be drawn as image copies, which SDL's software renderer does many
// times faster than triangles. Pure: no SDL, so the reading is testable on its own.
#include <optional>
#include <span>

#include "engine/render/Vertex.h"

namespace engine {

struct ImageCopy {
  // The texture's part, in texels with rows counted from the top (SDL's order).
  int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
  // The destination before rotation: centre and size in screen pixels, rows from the top.
  float centerX = 0, centerY = 0, width = 0, height = 0;
  // Clockwise on the screen about the centre; flips apply before the rotation.
  double degrees = 0;
  bool flipX = false, flipY = false;
  Color32 color;

  bool AxisAligned() const { return degrees == 0 && !flipX && !flipY; }
};

class QuadCopy {
 public:
  // True when indices[at..at+5] are the two triangles (b, b+1, b+2), (b, b+2, b+3) of four
  // consecutive vertices, as the quad builders emit them; b is returned in `first`.
  static bool IsQuad(std::span<const int> indices, std::size_t at, int vertexCount, int& first);

  // The copy that draws these four corners (in fan order), or nullopt when the quad is skewed,
  // its colours differ, its texture coordinates are not axis-aligned or it covers no texel.
  // Positions are screen pixels with y up on a screen `screenHeight` tall. texWidth 0 reads an
  // untextured quad: the texture coordinates are ignored and the source is left empty.
  static std::optional<ImageCopy> Read(std::span<const Vertex, 4> corners, int texWidth, int texHeight,
                                       float screenHeight);
};

}  // namespace engine
