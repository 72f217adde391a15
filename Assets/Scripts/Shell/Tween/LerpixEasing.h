#pragma once
// The tween engine's ease types: the shared easing curves under the numbers and names scene data
// uses, and punch, which only shapes punch effects.
#include <string_view>

#include "engine/anim/Easing.h"

class LerpixEasing {
 public:
  // Numbered as scene data stores them.
  enum class EaseType {
    easeInQuad = 0,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    linear,
    spring,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    punch,
  };
  static constexpr int kCount = 33;

  using Function = engine::Easing::Function;

  // Null for punch, which only shapes punch effects and is no curve of its own.
  static Function Get(EaseType type);
  static float Evaluate(EaseType type, float start, float end, float t);
  static const char* Name(EaseType type);
  // Matches a name without regard to case.
  static bool Parse(std::string_view name, EaseType& out);
};
