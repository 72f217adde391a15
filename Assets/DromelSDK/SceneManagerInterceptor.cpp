/*
 * Times scene loads and reports them through a load entry point and a persistent watchdog
 * component. The entry point notes the start time, tells the session tracker, starts the engine's
 * own load and passes the operation to Track. The watchdog then runs one coroutine per operation,
 * which polls each frame until the load is done, logs the times, may start the session's play
 * clock and sends the analytics event. It lives in the persistent scene because a replacing load
 * would otherwise take the running coroutine away with the old scene.
 */
#include "DromelSDK/SceneManagerInterceptor.h"

#include <fmt/format.h>

#include "DromelSDK/FirebaseManager.h"
#include "DromelSDK/Monet/LevelSessionTracker.h"
#include "DromelSDK/PersistentObject.h"
#include "DromelSDK/TimeFormatUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace HollinsTeam {

bool SceneManagerInterceptor::AutoStartOnAdditive = false;
engine::Ref<SceneLoadWatchdog> SceneLoadWatchdog::_instance;

namespace {
engine::StaticReset resetInterceptor{[] { SceneManagerInterceptor::AutoStartOnAdditive = false; }};

const char* ModeName(engine::LoadSceneMode mode) {
  return mode == engine::LoadSceneMode::Additive ? "Additive" : "Single";
}
}  // namespace

void SceneManagerInterceptor::Install() {
  engine::SceneManager::SetLoadEntryPoint(std::make_shared<SceneManagerInterceptor>());
  SceneLoadWatchdog::Ensure();
}

std::string SceneManagerInterceptor::SceneId(const std::string& sceneName, int sceneBuildIndex) {
  return sceneName.empty() ? fmt::format("#{}", sceneBuildIndex) : sceneName;
}

engine::AsyncOperationPtr SceneManagerInterceptor::LoadSceneAsyncNameIndexInternal(
    const std::string& sceneName, int sceneBuildIndex, engine::LoadSceneParameters parameters,
    bool mustCompleteNextFrame) {
  std::string sceneId = SceneId(sceneName, sceneBuildIndex);
  // Read before the tracker and the engine are called, so time spent inside either call counts
  // towards the load.
  double t0 = engine::Time::realtimeSinceStartup();
  // The running session is dropped without a result, even when the engine refuses the load.
  if (LevelSessionTracker* tracker = LevelSessionTracker::Instance()) tracker->LoadLevel(sceneId);
  engine::AsyncOperationPtr operation = DefaultLoad(sceneName, sceneBuildIndex, parameters, mustCompleteNextFrame);
  SceneLoadWatchdog::Track(operation, sceneId, parameters.loadSceneMode, t0);
  return operation;
}

SceneLoadWatchdog* SceneLoadWatchdog::Ensure() {
  if (!_instance) {
    engine::GameObject* go = CreatePersistentObject("[SceneLoadWatchdog]");
    _instance = go->AddComponent<SceneLoadWatchdog>();
  }
  return _instance.get();
}

void SceneLoadWatchdog::OnDestroy() {
  // Only the registered watchdog clears the pointer. After that the next Ensure makes a new one.
  if (_instance.get() == this) _instance = nullptr;
}

void SceneLoadWatchdog::Track(const engine::AsyncOperationPtr& operation, const std::string& sceneId,
                              engine::LoadSceneMode mode, double startTime) {
  // With no operation there is nothing to poll, so no log line and no event follow.
  if (!operation) return;
  SceneLoadWatchdog* watchdog = Ensure();
  if (watchdog) watchdog->StartRoutine(watchdog->TrackRoutine(operation, sceneId, mode, startTime));
}

// The operation and the id are taken by value because the coroutine goes on after Track has
// returned; references would dangle after the first co_await.
engine::Routine SceneLoadWatchdog::TrackRoutine(engine::AsyncOperationPtr operation, std::string sceneId,
                                                engine::LoadSceneMode mode, double t0) {
  bool reached = false;
  double reachedAt = 0;
  while (!operation->isDone()) {
    // Latches the first frame that sees progress at the threshold. A load that finishes between
    // two polls never sets it, and its activation delay is reported as 0.
    if (!reached && operation->progress() >= 0.89f) {
      reached = true;
      reachedAt = engine::Time::realtimeSinceStartup();
    }
    co_await engine::NextFrame();
  }
  double now = engine::Time::realtimeSinceStartup();
  // With t0 = 10.0, the threshold seen at 11.2 and the end at 11.5, the load took 1.5 s and the
  // activation 0.3 s. The log keeps the milliseconds, but ToHms drops the fraction, so the event
  // carries "00:00:01" and "00:00:00".
  double loadSeconds = LevelSessionTracker::ClampNonNegative(now - t0);
  float activationDelay = 0.f;
  if (reached) {
    activationDelay = static_cast<float>(now - reachedAt);
    if (activationDelay < 0.f) activationDelay = 0.f;
  }
  engine::Log::Info(
      fmt::format("[SceneLoad] '{}' loaded in {:.1f} ms ({:.3f} s). ", sceneId, loadSeconds * 1000.0, loadSeconds) +
      fmt::format("activationDelay={:.3f} s, mode={}", activationDelay, ModeName(mode)));
  if (mode == engine::LoadSceneMode::Single || SceneManagerInterceptor::AutoStartOnAdditive) {
    if (LevelSessionTracker* tracker = LevelSessionTracker::Instance()) tracker->StartLevel();
  }
  if (FirebaseManager* firebase = FirebaseManager::Instance()) {
    firebase->LogEvent("scene_load", {
                                         {"scene_id", sceneId},
                                         {"load_seconds", TimeFormatUtil::ToHms(loadSeconds, true)},
                                         {"activation_delay", TimeFormatUtil::ToHms(activationDelay, true)},
                                         {"mode", ModeName(mode)},
                                     });
  }
}

}  // namespace HollinsTeam

void InstallSceneLoadInterception() {
  engine::SceneManager::AddBeforeFirstSceneLoadHook(&HollinsTeam::SceneManagerInterceptor::Install);
}
