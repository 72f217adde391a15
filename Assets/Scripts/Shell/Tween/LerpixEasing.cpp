/*
 * Maps the tween ease types to the engine's shared curves by casting the number, and to and from
 * their names. The casts hold only while both enums are numbered alike, which the compile-time
 * checks guard.
 */
#include "Scripts/Shell/Tween/LerpixEasing.h"

#include <cctype>

#include "engine/anim/Easing.h"

namespace {

using engine::Easing;

// Every ease type but punch is the shared curve of the same number.
static_assert(Easing::kCount + 1 == LerpixEasing::kCount);
// An extra entry ahead of these in one enum alone would shift its number (linear is 21,
// easeInOutElastic 31) and stop the build.
static_assert(static_cast<int>(LerpixEasing::EaseType::easeInOutElastic) ==
              static_cast<int>(Easing::Curve::InOutElastic));
static_assert(static_cast<int>(LerpixEasing::EaseType::linear) == static_cast<int>(Easing::Curve::Linear));
constexpr const char* kPunch = "punch";

bool IsCurve(LerpixEasing::EaseType type) {
  int i = static_cast<int>(type);
  // Punch is 32, one past the last of the 32 curves, so it fails here, as does a stray number cast
  // to the enum.
  return i >= 0 && i < Easing::kCount;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

LerpixEasing::Function LerpixEasing::Get(EaseType type) {
  return IsCurve(type) ? Easing::Get(static_cast<Easing::Curve>(type)) : nullptr;
}

float LerpixEasing::Evaluate(EaseType type, float start, float end, float t) {
  Function fn = Get(type);
  // A type without a curve holds the start value for every t.
  return fn ? fn(start, end, t) : start;
}

const char* LerpixEasing::Name(EaseType type) {
  if (IsCurve(type)) return Easing::Name(static_cast<Easing::Curve>(type));
  return type == EaseType::punch ? kPunch : "";
}

bool LerpixEasing::Parse(std::string_view name, EaseType& out) {
  for (int i = 0; i < kCount; ++i) {
    if (SameIgnoringCase(name, Name(static_cast<EaseType>(i)))) {
      out = static_cast<EaseType>(i);
      return true;
    }
  }
  // A failed match leaves out untouched, so a default set beforehand survives.
  return false;
}
