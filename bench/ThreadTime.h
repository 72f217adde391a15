#pragma once
// The calling thread's own CPU time: on a machine shared with other builds, wall time also counts
// the waits for a core, while the drawing and tween code measured here runs on this one thread.
#include <time.h>

namespace bench {

inline double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace bench
