#pragma once
// A colour with float channels in 0..1 (straight, not premultiplied alpha).
#include <string>

#include "engine/render/Color32.h"

namespace engine {

struct Color {
  float r = 0, g = 0, b = 0, a = 0;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
  // Implicit, as game code passes byte colours where colours are expected; the way back is
  // explicit (ToColor32) so that mixed comparisons stay unambiguous.
  Color(const Color32& c);  // NOLINT

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }

  // Channels are clamped to 0..1 and rounded to the nearest byte.
  Color32 ToColor32() const;

  // t is clamped to 0..1.
  static Color Lerp(const Color& from, const Color& to, float t);
  static Color LerpUnclamped(const Color& from, const Color& to, float t);

  // Equal within tolerance on every channel; the default is one byte step.
  bool Approximately(const Color& other, float tolerance = 1.0f / 255.0f) const;
  static bool Approximately(const Color& x, const Color& y, float tolerance = 1.0f / 255.0f) {
    return x.Approximately(y, tolerance);
  }

  std::string ToString() const;

  friend constexpr bool operator==(const Color&, const Color&) = default;
  friend constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend constexpr Color operator*(const Color& x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
  friend constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  friend constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
  }
};

}  // namespace engine
