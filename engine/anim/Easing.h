#pragma once
// Penner's easing curves, in one table shared by every tween: each maps (start, end, progress
// 0..1) to the value at that progress.
namespace engine {

class Easing {
 public:
  // In the order the game's scene data numbers its ease types (the tween engine's EaseType).
  enum class Curve {
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    Linear,
    Spring,
    InBounce,
    OutBounce,
    InOutBounce,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
  };
  static constexpr int kCount = 32;
  // Penner's overshoot for the back curves (about 10 % past the end).
  static constexpr float kBackOvershoot = 1.70158f;

  using Function = float (*)(float start, float end, float t);

  static Function Get(Curve curve);
  static float Evaluate(Curve curve, float start, float end, float t);
  // The curve's usual name, "easeOutBack".
  static const char* Name(Curve curve);

  // The back curves with an overshoot of the caller's choice.
  static float InBack(float start, float end, float t, float overshoot = kBackOvershoot);
  static float OutBack(float start, float end, float t, float overshoot = kBackOvershoot);
};

}  // namespace engine
