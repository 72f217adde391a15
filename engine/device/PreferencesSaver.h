#pragma once
// When the preferences reach the disk during a run: soon after they change (at most about once a
// second by the engine's real clock, so tests step it), at every change of the active scene, and
// when the app goes to the background. A kill then loses at most the last second of changes.
#include <cstdint>

namespace engine {

class EngineCore;

class PreferencesSaver {
 public:
  // The least time between two writes of changed preferences.
  static constexpr int64_t kIntervalNs = 1'000'000'000;
  // After a failed write (a full or read-only disk) the next try waits this long, so the warning
  // of each try does not fill the log.
  static constexpr int64_t kRetryNs = 30'000'000'000;

  // Hooks the saves into this engine's frame (its last step) and its scene and pause events.
  static void Install(EngineCore& core);
};

}  // namespace engine
