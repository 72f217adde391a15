/*
 * Converts colours between float channels and bytes, and blends, compares and prints them. The
 * float operations let channels leave 0..1; ToByte brings them back into range.
 */
#include "engine/render/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
std::uint8_t ToByte(float v) {
  if (!(v > 0.0f)) return 0;  // NaN reads as 0
  if (v >= 1.0f) return 255;
  // Rounding, not truncation, lets a byte survive the trip to float and back; 0.5 becomes 127.5
  // and so 128.
  return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}
}  // namespace

Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

Color32 Color::ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

Color Color::Lerp(const Color& from, const Color& to, float t) {
  return LerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f));
}

Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

bool Color::Approximately(const Color& o, float tol) const {
  // A NaN channel fails its comparison, so such a colour is not even approximately equal to
  // itself.
  return std::fabs(r - o.r) <= tol && std::fabs(g - o.g) <= tol && std::fabs(b - o.b) <= tol &&
         std::fabs(a - o.a) <= tol;
}

std::string Color::ToString() const { return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", r, g, b, a); }

}  // namespace engine
