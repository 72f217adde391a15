#pragma once
// Builds the triangles of UI quads, plain and "filled" (a fraction of the quad shown, as a
// progress bar or a radial timer). Pure functions: no SDL, so the fill rules are testable.
#include <array>

#include "engine/render/Mesh.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Fill origins by method, numbered as the game's data stores them.
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

struct FillSettings {
  FillMethod method = FillMethod::Horizontal;
  int origin = 0;         // one of the Origin* enums above, as an int
  float amount = 1.0f;    // clamped to 0..1; 0 emits nothing
  bool clockwise = true;  // radial only
};

class QuadGeometry {
 public:
  // Corners in the order bottom-left, top-left, top-right, bottom-right (as GetWorldCorners
  // returns them); uvRect is the part of the texture to show, in 0..1 with v up.
  using Corners = std::array<Vector2, 4>;

  static Corners AxisAligned(const Rect& rect);

  // Appends two triangles.
  static void AppendQuad(Mesh& mesh, const Corners& corners, const Rect& uvRect, const Color& color);

  // Appends the visible part of a filled quad. The shape is computed in the quad's own unit
  // square and mapped through its corners, so rotated and skewed quads fill along their own axes.
  static void AppendFilled(Mesh& mesh, const Corners& corners, const Rect& uvRect, const Color& color,
                           const FillSettings& fill);

  // The point of the quad at unit-square coordinates (s, t), bilinear over the corners.
  static Vector2 MapUnit(const Corners& corners, Vector2 st);
};

}  // namespace engine
