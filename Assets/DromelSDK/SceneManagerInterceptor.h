#pragma once
// Every scene load requested by code passes through here before the engine starts it: it opens a
// new scene session, lets the engine load unchanged, and hands the operation to the watchdog,
// which times the load and its activation and reports "scene_load".
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"

// The studio's service classes of scene-load timing live in HollinsTeam; their object names, type
// names and log tags carry no namespace ("[SceneLoadWatchdog]", "SceneLoadWatchdog", "[SceneLoad]").
namespace HollinsTeam {

class SceneManagerInterceptor : public engine::SceneLoadEntryPoint {
 public:
  // When set, an additive load starts the session's play clock as a replacing one does.
  static bool AutoStartOnAdditive;

  // Run once before the first scene load: installs the entry point and makes the watchdog.
  static void Install();

  engine::AsyncOperationPtr LoadSceneAsyncNameIndexInternal(const std::string& sceneName, int sceneBuildIndex,
                                                            engine::LoadSceneParameters parameters,
                                                            bool mustCompleteNextFrame) override;

  // "#3" for a load by build index, else the scene name.
  static std::string SceneId(const std::string& sceneName, int sceneBuildIndex);
};

class SceneLoadWatchdog : public engine::Behaviour {
  ENGINE_COMPONENT(SceneLoadWatchdog, engine::Behaviour)

 public:
  static SceneLoadWatchdog* Ensure();
  static void Track(const engine::AsyncOperationPtr& operation, const std::string& sceneId, engine::LoadSceneMode mode,
                    double startTime);
  static SceneLoadWatchdog* InstanceIfAlive() { return _instance.get(); }

  engine::Routine TrackRoutine(engine::AsyncOperationPtr operation, std::string sceneId, engine::LoadSceneMode mode,
                               double t0);

  void OnDestroy() override;

 private:
  static engine::Ref<SceneLoadWatchdog> _instance;
};

}  // namespace HollinsTeam

// Start-up code of the app and the tests calls this once per world, before the first scene load.
void InstallSceneLoadInterception();
