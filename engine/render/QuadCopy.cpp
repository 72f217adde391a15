#include "engine/render/QuadCopy.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Corners are snapped to 1/256 px by the device; this much slack reads them as exact.
constexpr float kPositionSlack = 1.0f / 64.0f;
constexpr float kUvSlack = 1e-5f;
// Angles this close to a quarter turn are that quarter turn: float noise of a rotation.
constexpr double kDegreeSlack = 1e-3;
constexpr double kPi = 3.14159265358979323846;

bool Near(Vector2 a, Vector2 b, float slack) { return std::fabs(a.x - b.x) <= slack && std::fabs(a.y - b.y) <= slack; }

Color32 Bytes(const Color& c) {
  auto b = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}
}  // namespace

bool QuadCopy::IsQuad(std::span<const int> idx, std::size_t at, int vertexCount, int& first) {
  if (at + 6 > idx.size()) return false;
  const int b = idx[at];
  if (b < 0 || b + 3 >= vertexCount) return false;
  if (idx[at + 1] != b + 1 || idx[at + 2] != b + 2 || idx[at + 3] != b || idx[at + 4] != b + 2 || idx[at + 5] != b + 3)
    return false;
  first = b;
  return true;
}

std::optional<ImageCopy> QuadCopy::Read(std::span<const Vertex, 4> q, int texWidth, int texHeight, float screenHeight) {
  const Color32 color = Bytes(q[0].color);
  for (int i = 1; i < 4; ++i)
    if (!(Bytes(q[i].color) == color)) return std::nullopt;
  // A rectangle: a parallelogram whose two edges from the first corner are perpendicular.
  const Vector2 p0 = q[0].position, a = q[3].position - p0, b = q[1].position - p0;
  if (!Near(p0 + a + b, q[2].position, kPositionSlack)) return std::nullopt;
  const float la = glm::length(a), lb = glm::length(b);
  if (la < kPositionSlack || lb < kPositionSlack) return std::nullopt;
  if (std::fabs(glm::dot(a, b)) > 1e-4f * la * lb) return std::nullopt;

  ImageCopy c;
  c.color = color;
  // Screen vectors along which the texture's u and v grow (y up), and the texel ranges.
  Vector2 su = a, sv = b;
  if (texWidth > 0) {
    const Vector2 u0 = q[0].uv, ua = q[3].uv - u0, ub = q[1].uv - u0;
    if (!Near(u0 + ua + ub, q[2].uv, kUvSlack)) return std::nullopt;
    float du, dv;
    if (std::fabs(ua.y) <= kUvSlack && std::fabs(ub.x) <= kUvSlack) {
      du = ua.x, dv = ub.y;
    } else if (std::fabs(ua.x) <= kUvSlack && std::fabs(ub.y) <= kUvSlack) {
      du = ub.x, dv = ua.y;
      std::swap(su, sv);
    } else {
      return std::nullopt;
    }
    if (std::fabs(du) <= kUvSlack || std::fabs(dv) <= kUvSlack) return std::nullopt;
    if (du < 0) su = -su;
    if (dv < 0) sv = -sv;
    float umin = u0.x, umax = u0.x, vmin = u0.y, vmax = u0.y;
    for (const Vertex& v : q) {
      umin = std::min(umin, v.uv.x), umax = std::max(umax, v.uv.x);
      vmin = std::min(vmin, v.uv.y), vmax = std::max(vmax, v.uv.y);
    }
    const int x0 = static_cast<int>(std::lround(umin * texWidth)), x1 = static_cast<int>(std::lround(umax * texWidth));
    const int y0 = static_cast<int>(std::lround((1 - vmax) * texHeight));
    const int y1 = static_cast<int>(std::lround((1 - vmin) * texHeight));
    if (x0 < 0 || y0 < 0 || x1 > texWidth || y1 > texHeight || x1 <= x0 || y1 <= y0) return std::nullopt;
    c.srcX = x0, c.srcY = y0, c.srcW = x1 - x0, c.srcH = y1 - y0;
  } else {
    // Untextured: any orientation that keeps the rectangle upright reads as unrotated.
    if (std::fabs(su.y) > std::fabs(su.x)) std::swap(su, sv);
    if (su.x < 0) su = -su;
    if (sv.y < 0) sv = -sv;
  }
  // On SDL's rows (y down) the texture's x runs along su and its rows (downward) along -sv.
  const Vector2 x{su.x, -su.y}, down{-sv.x, sv.y};
  double deg = std::atan2(x.y, x.x) * 180.0 / kPi;
  // Unflipped, a rotation by deg carries the texture's downward axis to (-sin, cos).
  const double rad = deg * kPi / 180.0;
  bool flipY = -std::sin(rad) * down.x + std::cos(rad) * down.y < 0;
  bool flipX = false;
  for (double quarter : {-180.0, -90.0, 0.0, 90.0, 180.0})
    if (std::fabs(deg - quarter) <= kDegreeSlack) deg = quarter;
  if (deg == 180.0 || deg == -180.0) {
    // A half turn is both flips: mirrored copies then need no rotation.
    deg = 0;
    flipX = true;
    flipY = !flipY;
  }
  c.degrees = deg == 0 ? 0 : deg;  // never -0
  c.flipX = flipX;
  c.flipY = flipY;
  const Vector2 centre = p0 + (a + b) * 0.5f;
  c.centerX = centre.x;
  c.centerY = screenHeight - centre.y;
  c.width = glm::length(su);
  c.height = glm::length(sv);
  return c;
}

}  // namespace engine
