/*
 * Appends single-coloured quads, whole or partly filled, to a Mesh. Each shape starts as a polygon
 * in the unit square; AppendFan maps its points onto the corners and, by the same fractions, onto
 * the uv rectangle, so a partial fill crops the picture instead of squeezing it.
 */
#include "engine/render/QuadGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {
constexpr float kTwoPi = 6.28318530717958647692f;

// Appends a polygon given in unit-square coordinates as a triangle fan around its first point
// (convex, or star-shaped around that point as a radial fill is).
void AppendFan(Mesh& mesh, const QuadGeometry::Corners& corners, const Rect& uv, const Color& color,
               const std::vector<Vector2>& unitPolygon) {
  if (unitPolygon.size() < 3) return;
  // Read before the vertices are pushed, so the indices stay right when the mesh already holds
  // other shapes.
  const int base = static_cast<int>(mesh.vertices.size());
  for (const Vector2& st : unitPolygon) {
    mesh.vertices.push_back(
        {QuadGeometry::MapUnit(corners, st), {uv.x + st.x * uv.width, uv.y + st.y * uv.height}, color});
  }
  // Four points give (b, b+1, b+2) and (b, b+2, b+3), the pattern QuadCopy::IsQuad recognises.
  for (int i = 1; i + 1 < static_cast<int>(unitPolygon.size()); ++i) {
    mesh.indices.push_back(base);
    mesh.indices.push_back(base + i);
    mesh.indices.push_back(base + i + 1);
  }
}

// Where the ray from the square's centre at angle a leaves the unit square.
Vector2 RayToSquareEdge(float a) {
  const float dx = std::cos(a), dy = std::sin(a);
  // Scales the larger component to half a side. At 30 degrees dx is 0.866, so t is 0.577 and the
  // ray leaves at (1, 0.789).
  const float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
  // Exact at the edge midpoints and corners, where cos and sin carry float noise.
  auto clean = [](float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    for (float exact : {0.0f, 0.5f, 1.0f})
      if (std::fabs(v - exact) < 1e-5f) return exact;
    return v;
  };
  return {clean(0.5f + dx * t), clean(0.5f + dy * t)};
}

// Lists the centre, the starting edge point, the corners passed and the end point. Origin 0,
// amount 0.5, counter-clockwise gives (0.5, 0.5), (0.5, 0), (1, 0), (1, 1), (0.5, 1).
std::vector<Vector2> RadialPolygon(int origin, float amount, bool clockwise) {
  // Origin angles: bottom, right, top, left (counter-clockwise from +x, y up).
  static constexpr float kStart[4] = {-kTwoPi / 4, 0.0f, kTwoPi / 4, kTwoPi / 2};
  const float start = kStart[std::clamp(origin, 0, 3)];
  const float dir = clockwise ? -1.0f : 1.0f;
  const float sweep = amount * kTwoPi;

  std::vector<Vector2> poly;
  poly.push_back({0.5f, 0.5f});
  poly.push_back(RayToSquareEdge(start));
  // Square corners the sweep passes, in sweep order.
  static constexpr Vector2 kCorner[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
  static constexpr float kCornerAngle[4] = {kTwoPi / 8, 3 * kTwoPi / 8, 5 * kTwoPi / 8, 7 * kTwoPi / 8};
  std::vector<std::pair<float, Vector2>> passed;
  for (int i = 0; i < 4; ++i) {
    // Angle from the start to the corner in sweep direction, wrapped into one turn. Clockwise from
    // the bottom, corner (0, 0) gives -315 degrees, which wraps to 45.
    float off = std::fmod(dir * (kCornerAngle[i] - start), kTwoPi);
    if (off < 0) off += kTwoPi;
    // Strict bounds leave out a corner lying right at the start or end, as the edge points pushed
    // there already cover it.
    if (off > 0 && off < sweep) passed.emplace_back(off, kCorner[i]);
  }
  std::sort(passed.begin(), passed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  for (const auto& [off, c] : passed) poly.push_back(c);
  poly.push_back(RayToSquareEdge(start + dir * sweep));
  return poly;
}
}  // namespace

QuadGeometry::Corners QuadGeometry::AxisAligned(const Rect& r) {
  return {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMax()},
          Vector2{r.xMax(), r.yMin()}};
}

// Bilinear: st.x moves along the bottom and top edges, st.y between them, so rotated or skewed
// corners work too.
Vector2 QuadGeometry::MapUnit(const Corners& c, Vector2 st) {
  const Vector2 bottom = c[0] + (c[3] - c[0]) * st.x;
  const Vector2 top = c[1] + (c[2] - c[1]) * st.x;
  return bottom + (top - bottom) * st.y;
}

void QuadGeometry::AppendQuad(Mesh& mesh, const Corners& corners, const Rect& uv, const Color& color) {
  AppendFan(mesh, corners, uv, color, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
}

void QuadGeometry::AppendFilled(Mesh& mesh, const Corners& corners, const Rect& uv, const Color& color,
                                const FillSettings& fill) {
  // std::clamp would pass NaN through and both tests below would fail, so NaN is made an empty
  // fill first.
  const float amount = std::isnan(fill.amount) ? 0.0f : std::clamp(fill.amount, 0.0f, 1.0f);
  if (amount <= 0.0f) return;
  if (amount >= 1.0f) {
    AppendQuad(mesh, corners, uv, color);
    return;
  }
  switch (fill.method) {
    case FillMethod::Horizontal: {
      const bool fromRight = fill.origin == static_cast<int>(OriginHorizontal::Right);
      // Filling from the right keeps the right-hand part: amount 0.25 spans 0.75 to 1.
      const float s0 = fromRight ? 1.0f - amount : 0.0f, s1 = fromRight ? 1.0f : amount;
      AppendFan(mesh, corners, uv, color, {{s0, 0}, {s0, 1}, {s1, 1}, {s1, 0}});
      break;
    }
    case FillMethod::Vertical: {
      const bool fromTop = fill.origin == static_cast<int>(OriginVertical::Top);
      const float t0 = fromTop ? 1.0f - amount : 0.0f, t1 = fromTop ? 1.0f : amount;
      AppendFan(mesh, corners, uv, color, {{0, t0}, {0, t1}, {1, t1}, {1, t0}});
      break;
    }
    case FillMethod::Radial360:
      AppendFan(mesh, corners, uv, color, RadialPolygon(fill.origin, amount, fill.clockwise));
      break;
  }
}

}  // namespace engine
