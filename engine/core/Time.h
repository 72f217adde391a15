#pragma once
// The clocks of the frame. Everything counts integer nanoseconds underneath.
#include <cstdint>

namespace engine {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static double timeAsDouble();
  static double realtimeSinceStartup();
  static float timeScale();
  static void SetTimeScale(float scale);
  static int64_t frameCount();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static int targetFrameRate();

  // Nanosecond views for code that must not drift.
  static int64_t timeNs();
  static int64_t unscaledTimeNs();
  static int64_t realtimeNs();
  static int64_t deltaNs();
};

}  // namespace engine
