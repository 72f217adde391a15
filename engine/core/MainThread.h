#pragma once
// The main-thread queue: worker threads and stand-ins post work here; the frame runs it in its
// queue step, in posting order, only what was posted before that step began.
#include <functional>

namespace engine {

class MainThread {
 public:
  // Safe from any thread.
  static void Post(std::function<void()> work);
  // Runs what was queued before the call began; exceptions are logged and the rest still runs.
  static void Drain();
  static void Clear();
  static bool Empty();
};

}  // namespace engine
