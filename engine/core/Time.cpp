/*
 * Forwards to the engine core's frame clock, turning its integer nanoseconds into seconds and
 * filtering the values set.
 */
#include "engine/core/Time.h"

#include <cmath>

#include "engine/core/EngineCore.h"

namespace engine {
namespace {
FrameClock& C() { return EngineCore::Get().Clock(); }
}  // namespace

float Time::deltaTime() { return static_cast<float>(C().DeltaNs() * 1e-9); }
float Time::unscaledDeltaTime() { return static_cast<float>(C().UnscaledDeltaNs() * 1e-9); }
// Narrowed to float last; after a day (86400 s) neighbouring floats lie about 0.008 s apart, so
// long runs need timeAsDouble or timeNs.
float Time::time() { return static_cast<float>(C().TimeNs() * 1e-9); }
double Time::timeAsDouble() { return C().TimeNs() * 1e-9; }
float Time::unscaledTime() { return static_cast<float>(C().UnscaledTimeNs() * 1e-9); }
double Time::realtimeSinceStartup() { return C().RealNs() * 1e-9; }
float Time::timeScale() { return C().TimeScale(); }
// A negative scale becomes 0.
void Time::SetTimeScale(float scale) { C().SetTimeScale(scale < 0.f ? 0.f : scale); }
int64_t Time::frameCount() { return C().FrameCount(); }
float Time::fixedDeltaTime() { return static_cast<float>(C().FixedStepNs() * 1e-9); }
void Time::SetFixedDeltaTime(float s) {
  // Zero and negative steps are ignored. Rounding matters: 0.02f is slightly under 0.02, so
  // truncating would give 19999999 ns instead of 20000000.
  if (s > 0.f) C().SetFixedStepNs(static_cast<int64_t>(std::llround(s * 1e9)));
}
int Time::targetFrameRate() { return C().TargetFrameRate(); }
int64_t Time::timeNs() { return C().TimeNs(); }
int64_t Time::unscaledTimeNs() { return C().UnscaledTimeNs(); }
int64_t Time::realtimeNs() { return C().RealNs(); }
int64_t Time::deltaNs() { return C().DeltaNs(); }

}  // namespace engine
