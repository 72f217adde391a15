#pragma once
// The routines waiting to resume: those waiting in the frame's routine phase and those waiting
// for its end. A phase resumes only the waits registered before it began, in that order.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Behaviour;
class FrameClock;

class RoutineScheduler {
 public:
  // Runs the routine up to its first wait; on a host inactive in the hierarchy it starts nothing.
  RoutineHandle Start(Behaviour* host, Routine routine, const FrameClock& clock);
  void Stop(const std::shared_ptr<RoutineState>& state);
  void StopAll(Behaviour* host);
  // The routine phase of the frame, or (endOfFrame) its end-of-frame step. The clock is passed,
  // not kept, so that reading it costs no more than a field of the frame's own.
  void RunPhase(bool endOfFrame, const FrameClock& clock);
  // Quit: the waits are dropped.
  void Clear();

 private:
  void Resume(const std::shared_ptr<RoutineState>& s, const FrameClock& clock);
  void RegisterWait(const std::shared_ptr<RoutineState>& s, const FrameClock& clock);
  void End(const std::shared_ptr<RoutineState>& s);
  static bool WaitReady(const RoutineState& s, const FrameClock& clock);

  std::vector<std::shared_ptr<RoutineState>> frameWaits;
  std::vector<std::shared_ptr<RoutineState>> endOfFrameWaits;
  uint64_t waitSeq = 0;
};

}  // namespace engine
