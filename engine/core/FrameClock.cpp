/*
 * Moves the game, unscaled and real clocks and the frame count forward by one step per call.
 */
#include "engine/core/FrameClock.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int64_t kMaxDeltaNs = 333'333'333;  // 1/3 s
}  // namespace

void FrameClock::Advance() {
  int64_t step = stepNs;
  if (!manualClock && realClock) {
    int64_t now = realClock();
    step = lastRealNs < 0 ? stepNs : std::max<int64_t>(0, now - lastRealNs);
    lastRealNs = now;
  }
  realNs += step;
  unscaledDeltaNs = step;
  unscaledTimeNs += step;
  // A 1 s stall at time scale 0.5 adds 1 s of unscaled time but 166,666,667 ns of game time.
  int64_t capped = std::min(step, kMaxDeltaNs);
  deltaNs = timeScale == 1.f ? capped : static_cast<int64_t>(std::llround(static_cast<double>(capped) * timeScale));
  timeNs += deltaNs;
  ++frameCount;
}

}  // namespace engine
