#include "engine/core/Time.h"

#include <cmath>

#include "engine/core/EngineCore.h"

namespace engine {
namespace {
EngineCore& C() { return EngineCore::Get(); }
}  // namespace

float Time::deltaTime() { return static_cast<float>(C().deltaNs * 1e-9); }
float Time::unscaledDeltaTime() { return static_cast<float>(C().unscaledDeltaNs * 1e-9); }
float Time::time() { return static_cast<float>(C().timeNs * 1e-9); }
double Time::timeAsDouble() { return C().timeNs * 1e-9; }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTimeNs * 1e-9); }
double Time::realtimeSinceStartup() { return C().realNs * 1e-9; }
float Time::timeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) { C().timeScale = scale < 0.f ? 0.f : scale; }
int64_t Time::frameCount() { return C().frameCount; }
float Time::fixedDeltaTime() { return static_cast<float>(C().fixedStepNs * 1e-9); }
void Time::SetFixedDeltaTime(float s) {
  if (s > 0.f) C().fixedStepNs = static_cast<int64_t>(std::llround(s * 1e9));
}
int Time::targetFrameRate() { return C().targetFrameRate; }
int64_t Time::timeNs() { return C().timeNs; }
int64_t Time::unscaledTimeNs() { return C().unscaledTimeNs; }
int64_t Time::realtimeNs() { return C().realNs; }
int64_t Time::deltaNs() { return C().deltaNs; }

}  // namespace engine
