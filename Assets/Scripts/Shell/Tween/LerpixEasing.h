#pragma once
// The easing curves of tweens: each maps (start, end, progress 0..1) to the value at that progress.
#include <string_view>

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

  using Function = float (*)(float start, float end, float t);

  // Null for punch, which only shapes punch effects and is no curve of its own.
  static Function Get(EaseType type);
  static float Evaluate(EaseType type, float start, float end, float t);
  static const char* Name(EaseType type);
  // Matches a name without regard to case.
  static bool Parse(std::string_view name, EaseType& out);
};
