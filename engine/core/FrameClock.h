#pragma once
// The engine's clocks in integer nanoseconds: game time, unscaled time, real time, the frame count
// and the fixed-step accumulator. Only the frame advances them; modules and Time read them here.
#include <cmath>
#include <cstdint>
#include <functional>

namespace engine {

class FrameClock {
 public:
  static int64_t SecondsToNs(double s) { return static_cast<int64_t>(std::llround(s * 1e9)); }

  // Headless and in tests the step is fixed (manual); in the window it is the real time elapsed.
  void SetManualClock(bool manual) { manualClock = manual; }
  void SetStepNs(int64_t ns) { stepNs = ns; }
  int64_t StepNs() const { return stepNs; }
  // For the window: real time from a monotonic source.
  void SetRealClock(std::function<int64_t()> clock) { realClock = std::move(clock); }
  // Moves real time (and the wall clock) without running a frame.
  void AdvanceRealTime(int64_t ns) { realNs += ns; }

  int64_t TimeNs() const { return timeNs; }
  int64_t UnscaledTimeNs() const { return unscaledTimeNs; }
  int64_t RealNs() const { return realNs; }
  int64_t DeltaNs() const { return deltaNs; }
  int64_t UnscaledDeltaNs() const { return unscaledDeltaNs; }
  int64_t FrameCount() const { return frameCount; }

  float TimeScale() const { return timeScale; }
  void SetTimeScale(float scale) { timeScale = scale; }
  int64_t FixedStepNs() const { return fixedStepNs; }
  void SetFixedStepNs(int64_t ns) { fixedStepNs = ns; }
  int TargetFrameRate() const { return targetFrameRate; }
  void SetTargetFrameRate(int fps) { targetFrameRate = fps; }

 private:
  friend class EngineCore;
  // Step 1 of the frame: the clocks advance by one step.
  void Advance();
  // Step 7: this frame's game time joins the accumulator, then each whole fixed step is taken.
  void AccumulateFixedTime() { fixedAccumNs += deltaNs; }
  bool TakeFixedStep() {
    if (fixedAccumNs < fixedStepNs) return false;
    fixedAccumNs -= fixedStepNs;
    return true;
  }

  bool manualClock = true;
  int64_t stepNs = 16'666'667;
  std::function<int64_t()> realClock;
  int64_t lastRealNs = -1;

  int64_t timeNs = 0;
  int64_t unscaledTimeNs = 0;
  int64_t realNs = 0;
  int64_t deltaNs = 0;
  int64_t unscaledDeltaNs = 0;
  float timeScale = 1.f;
  int64_t frameCount = 0;
  int64_t fixedStepNs = 20'000'000;
  int64_t fixedAccumNs = 0;
  int targetFrameRate = -1;
};

}  // namespace engine
