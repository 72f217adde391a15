/*
 * Maps a curve number and a progress to a value by using the enum value as an index into one
 * constant table of names and plain functions. Get and Name check the index, and Evaluate goes
 * through Get, so an unknown curve yields the start value instead of a call through null. The
 * curves keep no state. Linear and Spring clamp progress; the rest expect the caller to keep it
 * within 0..1, where they are defined.
 */
#include "engine/anim/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackInOut = 2.59491f;  // 1.70158 × 1.525
constexpr float kElasticPeriod = 0.3f;
// A quarter period of shift makes ElasticWave(0) equal sin(-90°) = -1, which is what makes the
// elastic curves meet their ends and midpoint.
constexpr float kElasticShift = kElasticPeriod / 4.f;

float Linear(float s, float e, float t) { return s + (e - s) * std::clamp(t, 0.f, 1.f); }

// The clamp also protects std::pow, which gives NaN for a negative base with a fractional
// exponent. The shape is 0 at u = 0 and 1 at u = 1, but about 1.05 at u = 0.5, so the value passes
// e before settling.
float Spring(float s, float e, float t) {
  float u = std::clamp(t, 0.f, 1.f);
  float shape =
      (std::sin(kPi * u * (0.2f + 2.5f * u * u * u)) * std::pow(1.f - u, 2.2f) + u) * (1.f + 1.2f * (1.f - u));
  return s + (e - s) * shape;
}

float InQuad(float s, float e, float t) { return s + (e - s) * t * t; }
float OutQuad(float s, float e, float t) { return s - (e - s) * t * (t - 2.f); }
float InOutQuad(float s, float e, float t) {
  float c = e - s;
  t *= 2.f;
  if (t < 1.f) return s + c / 2.f * t * t;
  // The second half restarts at 0 and follows the falling side of the parabola: t = 0.75 doubles
  // to 1.5, becomes 0.5 here and gives s + 0.875c.
  t -= 1.f;
  return s - c / 2.f * (t * (t - 2.f) - 1.f);
}

float InCubic(float s, float e, float t) { return s + (e - s) * t * t * t; }
float OutCubic(float s, float e, float t) {
  // Progress moves to -1..0, so the cube climbs from -1 to 0 and the added 1 lifts it to 0..1: t =
  // 0.5 gives -0.125 + 1 = 0.875.
  t -= 1.f;
  return s + (e - s) * (t * t * t + 1.f);
}
float InOutCubic(float s, float e, float t) {
  float c = e - s;
  t *= 2.f;
  if (t < 1.f) return s + c / 2.f * t * t * t;
  // The doubled progress 1..2 becomes -1..0, so this half starts at c/2, where the first one
  // stops, and flattens out at e.
  t -= 2.f;
  return s + c / 2.f * (t * t * t + 2.f);
}

float InQuart(float s, float e, float t) { return s + (e - s) * t * t * t * t; }
float OutQuart(float s, float e, float t) {
  t -= 1.f;
  // An even power loses the sign of the shifted t, so it is subtracted here where the cubic and
  // quintic add it: t = 0.5 gives 1 - 0.0625 = 0.9375.
  return s - (e - s) * (t * t * t * t - 1.f);
}
float InOutQuart(float s, float e, float t) {
  float c = e - s;
  t *= 2.f;
  if (t < 1.f) return s + c / 2.f * t * t * t * t;
  t -= 2.f;
  // Subtracted for the same reason as in OutQuart; at t = 0.75 the bracket is 0.0625 - 2, giving s
  // + 0.96875c.
  return s - c / 2.f * (t * t * t * t - 2.f);
}

float InQuint(float s, float e, float t) { return s + (e - s) * t * t * t * t * t; }
float OutQuint(float s, float e, float t) {
  t -= 1.f;
  return s + (e - s) * (t * t * t * t * t + 1.f);
}
float InOutQuint(float s, float e, float t) {
  float c = e - s;
  t *= 2.f;
  if (t < 1.f) return s + c / 2.f * t * t * t * t * t;
  t -= 2.f;
  return s + c / 2.f * (t * t * t * t * t + 2.f);
}

float InSine(float s, float e, float t) {
  float c = e - s;
  return s + c - c * std::cos(t * kPi / 2.f);
}
float OutSine(float s, float e, float t) { return s + (e - s) * std::sin(t * kPi / 2.f); }
// The cosine falls from 1 to -1, so minus half of (cos - 1) rises from 0 to 1.
float InOutSine(float s, float e, float t) { return s - (e - s) / 2.f * (std::cos(kPi * t) - 1.f); }

// Penner's exponential curves never quite reach their ends (2^-10 short); the tweens write the
// exact end at completion.
float InExpo(float s, float e, float t) { return s + (e - s) * std::exp2(10.f * (t - 1.f)); }
float OutExpo(float s, float e, float t) { return s + (e - s) * (1.f - std::exp2(-10.f * t)); }
// Both halves meet at s + c/2; the gap at each end is half that of the one-sided curves, about
// 0.0005c.
float InOutExpo(float s, float e, float t) {
  float c = e - s;
  t *= 2.f;
  if (t < 1.f) return s + c / 2.f * std::exp2(10.f * (t - 1.f));
  t -= 1.f;
  return s + c / 2.f * (2.f - std::exp2(-10.f * t));
}

// A quarter circle: the root is real only while t is within -1..1, and progress beyond that gives
// NaN.
float InCirc(float s, float e, float t) { return s - (e - s) * (std::sqrt(1.f - t * t) - 1.f); }
float OutCirc(float s, float e, float t) {
  t -= 1.f;
  return s + (e - s) * std::sqrt(1.f - t * t);
}
float InOutCirc(float s, float e, float t) {
  float c = e - s;
  t *= 2.f;
  if (t < 1.f) return s - c / 2.f * (std::sqrt(1.f - t * t) - 1.f);
  t -= 2.f;
  return s + c / 2.f * (std::sqrt(1.f - t * t) + 1.f);
}

// Four parabolas of equal steepness, since 7.5625 is 2.75 squared. The first hits e at t = 1/2.75;
// each later one is centred on its own lowest point, dipping to 0.75, 0.9375 and 0.984375 of the
// way, and they join at e.
float OutBounce(float s, float e, float t) {
  float c = e - s;
  if (t < 1.f / 2.75f) return s + c * (7.5625f * t * t);
  if (t < 2.f / 2.75f) {
    t -= 1.5f / 2.75f;
    return s + c * (7.5625f * t * t + 0.75f);
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return s + c * (7.5625f * t * t + 0.9375f);
  }
  t -= 2.625f / 2.75f;
  return s + c * (7.5625f * t * t + 0.984375f);
}
float InBounce(float s, float e, float t) {
  float c = e - s;
  // OutBounce run backwards and measured from 0, so s is added just once.
  return s + c - OutBounce(0.f, c, 1.f - t);
}
float InOutBounce(float s, float e, float t) {
  float c = e - s;
  // Each half plays a full bounce at double speed and half height: t = 0.25 takes InBounce at 0.5,
  // 0.234375c, and halves it.
  if (t < 0.5f) return s + InBounce(0.f, c, t * 2.f) * 0.5f;
  return s + OutBounce(0.f, c, t * 2.f - 1.f) * 0.5f + c * 0.5f;
}

// The public back curves take a fourth parameter, and a default argument is not part of a
// function's type, so the table needs these three-argument wrappers.
float InBackCurve(float s, float e, float t) { return Easing::InBack(s, e, t); }
float OutBackCurve(float s, float e, float t) { return Easing::OutBack(s, e, t); }
float InOutBack(float s, float e, float t) {
  float c = e - s;
  t *= 2.f;
  // The bracket is negative until the doubled t reaches about 0.72, so the value first dips some
  // 10% of c below s.
  if (t < 1.f) return s + c / 2.f * (t * t * ((kBackInOut + 1.f) * t - kBackInOut));
  t -= 2.f;
  return s + c / 2.f * (t * t * ((kBackInOut + 1.f) * t + kBackInOut) + 2.f);
}

float ElasticWave(float u) { return std::sin((u - kElasticShift) * (2.f * kPi) / kElasticPeriod); }
float InElastic(float s, float e, float t) {
  // The formula leaves a small residue at the far end of the decay, so exact 0 and 1 return the
  // exact ends.
  if (t == 0.f) return s;
  if (t == 1.f) return e;
  float u = t - 1.f;
  return s - (e - s) * std::exp2(10.f * u) * ElasticWave(u);
}
float OutElastic(float s, float e, float t) {
  if (t == 0.f) return s;
  if (t == 1.f) return e;
  float c = e - s;
  return s + c + c * std::exp2(-10.f * t) * ElasticWave(t);
}
float InOutElastic(float s, float e, float t) {
  if (t == 0.f) return s;
  if (t == 1.f) return e;
  float c = e - s;
  t *= 2.f;
  // u runs from -1 to 1 and the swing is largest at u = 0, where both branches give s + 0.5c.
  float u = t - 1.f;
  if (t < 1.f) return s - 0.5f * c * std::exp2(10.f * u) * ElasticWave(u);
  return s + c + 0.5f * c * std::exp2(-10.f * u) * ElasticWave(u);
}

struct Entry {
  const char* name;
  Easing::Function fn;
};

// Indexed by Curve, so a row must move together with its enumerator. The array size is fixed by
// kCount: a row too many does not compile, but one too few leaves a null name and function at the
// end.
constexpr Entry kCurves[Easing::kCount] = {
    {"easeInQuad", InQuad},
    {"easeOutQuad", OutQuad},
    {"easeInOutQuad", InOutQuad},
    {"easeInCubic", InCubic},
    {"easeOutCubic", OutCubic},
    {"easeInOutCubic", InOutCubic},
    {"easeInQuart", InQuart},
    {"easeOutQuart", OutQuart},
    {"easeInOutQuart", InOutQuart},
    {"easeInQuint", InQuint},
    {"easeOutQuint", OutQuint},
    {"easeInOutQuint", InOutQuint},
    {"easeInSine", InSine},
    {"easeOutSine", OutSine},
    {"easeInOutSine", InOutSine},
    {"easeInExpo", InExpo},
    {"easeOutExpo", OutExpo},
    {"easeInOutExpo", InOutExpo},
    {"easeInCirc", InCirc},
    {"easeOutCirc", OutCirc},
    {"easeInOutCirc", InOutCirc},
    {"linear", Linear},
    {"spring", Spring},
    {"easeInBounce", InBounce},
    {"easeOutBounce", OutBounce},
    {"easeInOutBounce", InOutBounce},
    {"easeInBack", InBackCurve},
    {"easeOutBack", OutBackCurve},
    {"easeInOutBack", InOutBack},
    {"easeInElastic", InElastic},
    {"easeOutElastic", OutElastic},
    {"easeInOutElastic", InOutElastic},
};

}  // namespace

// With overshoot 0 this is plain t cubed; with the default, t = 0.5 gives about -0.088 of the way,
// behind the start.
float Easing::InBack(float s, float e, float t, float overshoot) {
  return s + (e - s) * t * t * ((overshoot + 1.f) * t - overshoot);
}

float Easing::OutBack(float s, float e, float t, float overshoot) {
  float u = t - 1.f;
  return s + (e - s) * (u * u * ((overshoot + 1.f) * u + overshoot) + 1.f);
}

Easing::Function Easing::Get(Curve curve) {
  // An enum class can hold any int cast to it, so the range is tested before indexing.
  int i = static_cast<int>(curve);
  return i >= 0 && i < kCount ? kCurves[i].fn : nullptr;
}

float Easing::Evaluate(Curve curve, float start, float end, float t) {
  Function fn = Get(curve);
  return fn ? fn(start, end, t) : start;
}

// An unknown curve gives an empty string, never null.
const char* Easing::Name(Curve curve) {
  int i = static_cast<int>(curve);
  return i >= 0 && i < kCount ? kCurves[i].name : "";
}

}  // namespace engine
