#pragma once
// Engine time as the stand-ins see it. Scripted answers with a latency wait here until the frame
// loop (or a test) advances the clock; when due they are posted to the main-thread queue, so a
// test drives every delay with Advance + Drain and never sleeps.
#include <functional>

namespace platform {

class ScriptClock {
 public:
  static double Now();
  // Runs `work` on the main thread once `seconds` have passed; 0 or less posts it at once.
  static int After(double seconds, std::function<void()> work);
  static void Cancel(int id);
  // Moves time forward and posts, in due order, everything that came due.
  static void Advance(double seconds);
  static int Pending();
};

}  // namespace platform
