#include "engine/device/PreferencesSaver.h"

#include <limits>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/EngineCore.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Preferences.h"

namespace engine {

void PreferencesSaver::Install(EngineCore& core) {
  struct State {
    // Real time before which the frame step writes nothing; the first change writes at once.
    int64_t nextWriteNs = std::numeric_limits<int64_t>::min();
  };
  auto state = std::make_shared<State>();
  auto save = [state](int64_t now) {
    if (!Preferences::IsDirty()) return;
    state->nextWriteNs = now + (Preferences::SaveIfDirty() ? kIntervalNs : kRetryNs);
  };
  core.AddPhaseHook(FramePhase::Destroyed, [&core, state, save] {
    const int64_t now = core.Clock().RealNs();
    if (now >= state->nextWriteNs) save(now);
  });
  // A scene change and a pause write whatever is pending, whenever the last write was. The events
  // outlive this engine until the statics reset, so they ask for the engine in charge.
  auto nowOfCurrent = [] {
    EngineCore* current = EngineCore::Current();
    return current ? current->Clock().RealNs() : 0;
  };
  SceneManager::activeSceneChanged.Add([save, nowOfCurrent](Scene, Scene) { save(nowOfCurrent()); });
  Application::applicationStateChanged.Add([save, nowOfCurrent](bool paused) {
    if (paused) save(nowOfCurrent());
  });
}

}  // namespace engine
