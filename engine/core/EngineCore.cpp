#include "engine/core/EngineCore.h"

#include "engine/core/Input.h"
#include "engine/core/MainThread.h"

namespace engine {
namespace {
EngineCore* current = nullptr;
}  // namespace

EngineCore::EngineCore() { current = this; }

EngineCore::~EngineCore() {
  Shutdown();
  if (current == this) current = nullptr;
}

EngineCore* EngineCore::Current() { return current; }

EngineCore& EngineCore::Get() {
  if (!current) {
    // Game code ran without a world: make one rather than crash (tools, stray statics).
    new EngineCore();  // becomes current; lives to the end of the process
    Log::Warning("Engine used before it was created; a default one was made");
  }
  return *current;
}

// One frame, in the engine's frame order: tests count frames against it.
void EngineCore::Tick() {
  if (teardown.Done()) return;
  if (paused != pausedApplied) {
    if (paused) {
      ApplyPauseChange();
      return;
    }
  } else if (paused) {
    return;  // no frame runs while paused
  }
  clock.Advance();                                  // 1
  if (paused != pausedApplied) ApplyPauseChange();  // 2 (resume)
  MainThread::Drain();                              // 3
  loading.Run();                                    // 4
  behaviours.RunStartPhase();                       // 5
  Input::BeginFrame();                              // 6
  hooks.Run(FramePhase::Input);
  RunFixedSteps();                  // 7
  behaviours.RunUpdate();           // 8
  routines.RunPhase(false, clock);  // 9
  delayedCalls.Run(clock.TimeNs());
  hooks.Run(FramePhase::Animate);  // 10
  behaviours.RunLateUpdate();      // 11
  hooks.Run(FramePhase::Render);   // 12
  routines.RunPhase(true, clock);  // 13
  hooks.Run(FramePhase::EndOfFrame);
  destruction.Run(clock.TimeNs());  // 14
  hooks.Run(FramePhase::Destroyed);
}

void EngineCore::ApplyPauseChange() {
  pausedApplied = paused;
  behaviours.CallPause(paused);
  try {
    Application::applicationStateChanged.Raise(paused);
  } catch (const std::exception& e) { Log::Errorf("Exception in application state handler: {}", e.what()); }
}

void EngineCore::RunFixedSteps() {
  clock.AccumulateFixedTime();
  while (clock.TakeFixedStep()) {
    behaviours.RunFixedUpdate();
    hooks.Run(FramePhase::Physics);
  }
}

}  // namespace engine
