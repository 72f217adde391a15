/*
 * Drives coroutines from start to end. Start hands the coroutine frame to a shared RoutineState
 * and resumes it at once; at each suspension RegisterWait files the state in one of two lists, and
 * RunPhase later tests the waits of one list and resumes those that are ready. Errors, completion
 * and stops all lead to End, which detaches the state from its host and destroys the frame. A
 * running frame can't be destroyed, so a stop from inside the routine is only noted and carried
 * out once it suspends.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/EngineCore.h"

namespace engine {

// Covers a state whose last reference goes without End having run, such as after Clear; End
// empties the handle, so the frame isn't destroyed twice.
RoutineState::~RoutineState() {
  if (coroutine) {
    auto h = coroutine;
    coroutine = {};
    h.destroy();
  }
}

RoutineHandle RoutineScheduler::Start(Behaviour* host, Routine routine, const FrameClock& clock) {
  if (!routine) return {};
  if (!host || !host->gameObject() || !host->gameObject()->activeInHierarchy()) {
    Log::Warningf("Routine couldn't be started because the object '{}' is inactive",
                  host && host->gameObject() ? host->gameObject()->name : "");
    // The routine parameter still owns the frame here and destroys it on return; none of its body
    // has run.
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->coroutine = routine.Release();
  state->host = host;
  host->routines.push_back(state);
  // A routine may finish inside this call. The handle returned is then non-empty, but its
  // IsRunning is false.
  Resume(state, clock);
  return RoutineHandle(state);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s, const FrameClock& clock) {
  if (s->done || !s->coroutine) return;
  s->running = true;
  // Reset first, so that a suspension that sets no wait reads as None and resumes in the next
  // frame, not on the previous wait.
  s->coroutine.promise().wait = WaitSpec{};
  s->coroutine.resume();
  s->running = false;
  auto& promise = s->coroutine.promise();
  // unhandled_exception stored the error and the coroutine is at its final suspend, so it is
  // logged and ended here; nothing reaches the caller.
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      Log::Errorf("Exception in routine on '{}': {}",
                  s->host && s->host->gameObject() ? s->host->gameObject()->name : "", e.what());
    } catch (...) {
      Log::Errorf("Exception in routine on '{}'", s->host && s->host->gameObject() ? s->host->gameObject()->name : "");
    }
    End(s);
    return;
  }
  if (s->coroutine.done() || s->stopRequested) {
    End(s);
    return;
  }
  RegisterWait(s, clock);
}

void RoutineScheduler::RegisterWait(const std::shared_ptr<RoutineState>& s, const FrameClock& clock) {
  auto& w = s->coroutine.promise().wait;
  s->registeredSeq = ++waitSeq;
  s->registeredFrame = clock.FrameCount();
  switch (w.kind) {
    // Fixes the due time now: a 0.5 s wait registered at 2 s of game time is due at 2.5 s and
    // resumes in the first routine phase at or after that.
    case WaitSpec::Kind::GameSeconds: s->dueNs = clock.TimeNs() + FrameClock::SecondsToNs(w.seconds); break;
    case WaitSpec::Kind::RealSeconds: s->dueNs = clock.RealNs() + FrameClock::SecondsToNs(w.seconds); break;
    default: break;
  }
  if (w.kind == WaitSpec::Kind::EndOfFrame)
    endOfFrameWaits.push_back(s);
  else
    frameWaits.push_back(s);
}

bool RoutineScheduler::WaitReady(const RoutineState& s, const FrameClock& clock) {
  auto& w = s.coroutine.promise().wait;
  switch (w.kind) {
    case WaitSpec::Kind::None:
    // A wait registered in frame 10 before that frame's routine phase is tested in it too; the
    // frame count holds it until frame 11. Operation and Routine waits have no such check and may
    // resume in the same frame.
    case WaitSpec::Kind::NextFrame: return clock.FrameCount() > s.registeredFrame;
    case WaitSpec::Kind::GameSeconds: return clock.TimeNs() >= s.dueNs;
    case WaitSpec::Kind::RealSeconds: return clock.RealNs() >= s.dueNs;
    case WaitSpec::Kind::EndOfFrame: return true;
    case WaitSpec::Kind::Until: return clock.FrameCount() > s.registeredFrame && (!w.condition || w.condition());
    case WaitSpec::Kind::While: return clock.FrameCount() > s.registeredFrame && (!w.condition || !w.condition());
    case WaitSpec::Kind::Operation: return !w.operation || w.operation->isDone();
    case WaitSpec::Kind::Routine: return !w.routine || w.routine->done;
  }
  return true;
}

void RoutineScheduler::RunPhase(bool endOfFrame, const FrameClock& clock) {
  auto& list = endOfFrame ? endOfFrameWaits : frameWaits;
  if (list.empty()) return;
  std::vector<std::shared_ptr<RoutineState>> batch;
  // The swap leaves the member list empty, so waits registered by resumed routines collect there,
  // untouched by this loop and not run in this phase.
  batch.swap(list);
  std::vector<std::shared_ptr<RoutineState>> keep;
  keep.reserve(batch.size());
  for (size_t i = 0; i < batch.size(); ++i) {
    auto& s = batch[i];
    // End doesn't search the wait lists; an ended routine's entry is dropped here.
    if (s->done) continue;
    Behaviour* host = s->host;
    // While the host is being destroyed its routine is neither resumed nor its condition called;
    // the wait just stays listed.
    if (host && host->IsDestroying()) {
      keep.push_back(std::move(s));
      continue;
    }
    bool ready = false;
    try {
      ready = WaitReady(*s, clock);
    } catch (const std::exception& e) {
      Log::Errorf("Exception in routine condition: {}", e.what());
      End(s);
      continue;
    } catch (...) {
      Log::Error("Exception in routine condition");
      End(s);
      continue;
    }
    if (ready)
      Resume(s, clock);
    else
      keep.push_back(std::move(s));
  }
  // Older waits go before new ones: with A, B and C waiting, if only B resumes and waits again,
  // the next order is A, C, B.
  if (!list.empty())
    keep.insert(keep.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
  list.swap(keep);
}

void RoutineScheduler::End(const std::shared_ptr<RoutineState>& s) {
  if (s->done) return;
  if (Behaviour* host = s->host) {
    auto& rs = host->routines;
    for (auto it = rs.begin(); it != rs.end(); ++it)
      if (it->get() == s.get()) {
        rs.erase(it);
        break;
      }
  }
  s->host = nullptr;
  if (s->running) {
    s->stopRequested = true;  // its frame goes once it suspends
    return;
  }
  s->done = true;
  if (s->coroutine) {
    auto h = s->coroutine;
    // The handle is emptied before the frame is destroyed, so a local's destructor that reaches
    // this state again finds it done and without a coroutine.
    s->coroutine = {};
    h.destroy();  // locals go out of scope: cleanup runs
  }
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& s) {
  if (!s) return;
  if (s->running) {
    s->stopRequested = true;
    return;
  }
  End(s);
}

void RoutineScheduler::StopAll(Behaviour* host) {
  // A copy, because End erases from host->routines while this loop runs.
  auto list = host->routines;
  for (auto& s : list) Stop(s);
}

void RoutineScheduler::Clear() {
  frameWaits.clear();
  endOfFrameWaits.clear();
}

}  // namespace engine
