/*
 * Turns load requests into built scenes. Request checks the build list and queues an operation;
 * Run, called once per scene-loading step, advances the queue and hands what is ready to Activate.
 * Activate unloads the old scenes for a single load, builds the new one, wakes its objects and
 * then raises the events. Exceptions derived from std::exception that escape hooks, builders or
 * event handlers are logged, and the load goes on.
 */
#include "engine/core/SceneLoading.h"

#include <algorithm>

#include "engine/core/EngineCore.h"

namespace engine {

SceneLoading::SceneLoading(SceneList& scenes, ObjectRegistry& objects, Destruction& destruction)
    : scenes(scenes), objects(objects), destruction(destruction) {}

void SceneLoading::LoadFirstScene() {
  if (!firstLoadHooksRan) {
    // Set before the hooks run, so they run once even if one of them gets back here. The loop uses
    // a copy, so a hook added by a hook is not run.
    firstLoadHooksRan = true;
    auto hooksCopy = beforeFirstLoadHooks;
    for (auto& h : hooksCopy) {
      try {
        h();
      } catch (const std::exception& e) { Log::Errorf("Exception in start-up hook: {}", e.what()); }
    }
  }
  if (buildList.empty()) {
    Log::Warning("The build list is empty: no scene to load");
    return;
  }
  // Goes straight to the engine's load, past any installed entry point.
  SceneLoadEntryPoint::DefaultLoad(buildList[0].name, 0, LoadSceneParameters{}, true);
}

AsyncOperationPtr SceneLoading::Request(const std::string& name, int index, LoadSceneParameters p,
                                        bool mustCompleteNextFrame) {
  int resolved = index;
  if (!name.empty()) {
    // An unknown name ends in the error below; it doesn't fall back to the index.
    resolved = -1;
    for (size_t i = 0; i < buildList.size(); ++i)
      if (buildList[i].name == name) resolved = static_cast<int>(i);
  }
  if (resolved < 0 || resolved >= static_cast<int>(buildList.size())) {
    Log::Errorf("Scene '{}' ({}) couldn't be loaded because it is not in the build list", name, index);
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = buildList[resolved].name;
  op->buildIndex = resolved;
  op->parameters = p;
  op->mustCompleteNextFrame = mustCompleteNextFrame;
  pendingLoads.push_back(op);
  return op;
}

void SceneLoading::Run() {
  if (pendingLoads.empty()) return;
  // A copy: loads requested by scripts or handlers during an activation join pendingLoads and wait
  // for the next Run.
  std::vector<AsyncOperationPtr> batch = pendingLoads;
  bool asyncBlocked = false;
  for (auto& op : batch) {
    if (op->done) continue;
    // These activate even when an earlier asynchronous load is held.
    if (op->mustCompleteNextFrame) {
      Activate(op);
      continue;
    }
    if (op->framesLoaded < loadingFrames) {
      ++op->framesLoaded;
      // With loadingFrames at 3 the steps give 0.3, 0.6 and 0.9; at 1 the first step gives 0.9 and
      // the load may activate in that same step.
      op->progressValue = op->framesLoaded >= loadingFrames ? 0.9f : 0.9f * op->framesLoaded / loadingFrames;
    }
    if (op->framesLoaded < loadingFrames) {
      asyncBlocked = true;
      continue;
    }
    op->progressValue = 0.9f;
    // Later asynchronous loads wait behind a held one, in request order.
    if (asyncBlocked || !op->allowActivation || stalledScenes.count(op->sceneName)) {
      asyncBlocked = true;
      continue;
    }
    Activate(op);
  }
  pendingLoads.erase(std::remove_if(pendingLoads.begin(), pendingLoads.end(), [](auto& op) { return op->done; }),
                     pendingLoads.end());
}

void SceneLoading::Unload(SceneData* s) {
  std::vector<GameObject*> roots = s->roots;
  for (GameObject* r : roots) destruction.DestroyObjectNow(r);
  s->loaded = false;
  Scene handle(s->handle);
  // The data lives until the handlers return, but it has left the list, so looking up their handle
  // already finds nothing.
  if (std::unique_ptr<SceneData> keepAlive = scenes.Remove(s)) {
    try {
      SceneManager::sceneUnloaded.Raise(handle);
    } catch (const std::exception& e) { Log::Errorf("Exception in scene-unloaded handler: {}", e.what()); }
  }
}

void SceneLoading::Activate(const AsyncOperationPtr& op) {
  op->activating = true;
  SceneData* active = scenes.Active();
  // Taken before the unloads, which clear the active scene.
  Scene previous = active ? Scene(active->handle) : Scene();
  bool single = op->parameters.loadSceneMode == LoadSceneMode::Single;
  if (single) {
    // Collected first, because Unload erases from the list that Loaded returns.
    std::vector<SceneData*> old;
    for (auto& s : scenes.Loaded()) old.push_back(s.get());
    for (SceneData* s : old) Unload(s);
    for (auto& h : afterSingleUnloadHooks) {
      try {
        h();
      } catch (const std::exception& e) { Log::Errorf("Exception in after-unload hook: {}", e.what()); }
    }
  }
  SceneData* scene = scenes.Add(op->sceneName, op->buildIndex);
  SceneData* outerBuilding = scenes.SetBuilding(scene);
  auto& entry = buildList[op->buildIndex];
  try {
    if (entry.build) entry.build();
  } catch (const std::exception& e) { Log::Errorf("Exception while building scene '{}': {}", scene->name, e.what()); }
  // Cleared before the objects wake, so Scene::isLoaded is true in their Awake; the list's
  // building scene stays set until they are done, so new roots still land here.
  scene->building = false;
  // Awake and OnEnable in hierarchy order; what they create joins this scene.
  std::vector<GameObject*> roots = scene->roots;
  for (GameObject* r : roots)
    if (!r->gone) objects.RefreshActive(r, true);
  scenes.SetBuilding(outerBuilding);
  // An additive load becomes active only when no scene is.
  if (single || !scenes.Active()) {
    scenes.SetActive(scene);
    Scene next(scene->handle);
    try {
      SceneManager::activeSceneChanged.Raise(previous, next);
    } catch (const std::exception& e) { Log::Errorf("Exception in active-scene handler: {}", e.what()); }
  }
  try {
    SceneManager::sceneLoaded.Raise(Scene(scene->handle), op->parameters.loadSceneMode);
  } catch (const std::exception& e) { Log::Errorf("Exception in scene-loaded handler: {}", e.what()); }
  op->progressValue = 1.f;
  // Set after the sceneLoaded handlers and before the completed ones, so only the latter see the
  // operation done.
  op->done = true;
  try {
    op->completed.Raise(op.get());
  } catch (const std::exception& e) { Log::Errorf("Exception in load completion handler: {}", e.what()); }
}

}  // namespace engine
