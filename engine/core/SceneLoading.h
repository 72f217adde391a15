#pragma once
// The build list and the loads requested from it: their progress, their activation in request
// order, unloads, the replaceable load entry point and the hooks that run before the first load.
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/SceneManager.h"

namespace engine {

class Destruction;
class ObjectRegistry;
class SceneList;
struct SceneData;

class SceneLoading {
 public:
  SceneLoading(SceneList& scenes, ObjectRegistry& objects, Destruction& destruction);

  const std::vector<SceneBuildEntry>& BuildList() const { return buildList; }
  void SetBuildList(std::vector<SceneBuildEntry> list) { buildList = std::move(list); }
  const std::shared_ptr<SceneLoadEntryPoint>& EntryPoint() const { return entryPoint; }
  void SetEntryPoint(std::shared_ptr<SceneLoadEntryPoint> entry) { entryPoint = std::move(entry); }
  void AddBeforeFirstLoadHook(std::function<void()> hook) { beforeFirstLoadHooks.push_back(std::move(hook)); }
  // Runs each time a single load has destroyed the scenes it replaces, before the new one is built
  // (what only the old scenes used can be let go then).
  void AddAfterSingleUnloadHook(std::function<void()> hook) { afterSingleUnloadHooks.push_back(std::move(hook)); }

  // Runs the start-up hooks and requests build index 0 (activates in the next frame).
  void LoadFirstScene();
  // The engine's own load; a name, when given, wins over the index.
  AsyncOperationPtr Request(const std::string& name, int index, LoadSceneParameters p, bool mustCompleteNextFrame);
  // Its objects are destroyed at once, then it leaves the loaded scenes.
  void Unload(SceneData* s);
  // The scene-loading step of the frame: loads advance; those allowed and ready activate.
  void Run();
  // Quit: pending loads are dropped.
  void Clear() { pendingLoads.clear(); }

 private:
  friend class EngineCoreTestAccess;
  void Activate(const AsyncOperationPtr& op);

  SceneList& scenes;
  ObjectRegistry& objects;
  Destruction& destruction;
  std::vector<SceneBuildEntry> buildList;
  std::shared_ptr<SceneLoadEntryPoint> entryPoint;
  std::vector<std::function<void()>> beforeFirstLoadHooks;
  bool firstLoadHooksRan = false;
  std::vector<std::function<void()>> afterSingleUnloadHooks;
  std::vector<AsyncOperationPtr> pendingLoads;
  int loadingFrames = 1;                          // scene-loading steps before a load reaches 0.9
  std::unordered_set<std::string> stalledScenes;  // activation stalls (tests)
};

}  // namespace engine
