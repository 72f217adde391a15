/*
 * The static face of scene handling: a Scene holds just a handle and looks its data up in the
 * engine's SceneList on each call, so one kept past its unload gives defaults instead of a
 * dangling pointer. Loads go through the local Request to the installed entry point, or else to
 * DefaultLoad, and end in SceneLoading's queue. Unloads and changes of the active scene take
 * effect at once. The three events are raised here and by SceneLoading.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {

Event<Scene, Scene> SceneManager::activeSceneChanged;
Event<Scene, LoadSceneMode> SceneManager::sceneLoaded;
Event<Scene> SceneManager::sceneUnloaded;

namespace {
// An event added above needs its Clear here too, or its handlers outlast the reset.
StaticReset resetSceneEvents{[] {
  SceneManager::activeSceneChanged.Clear();
  SceneManager::sceneLoaded.Clear();
  SceneManager::sceneUnloaded.Clear();
}};
}

// The persistent scene, handle -1, counts as valid; 0 stands for no scene.
bool Scene::IsValid() const { return handleValue != 0 && EngineCore::Get().Scenes().Find(handleValue) != nullptr; }

std::string Scene::name() const {
  auto* s = EngineCore::Get().Scenes().Find(handleValue);
  return s ? s->name : std::string();
}

// -1 is also the build index of the persistent scene, which has no build list entry.
int Scene::buildIndex() const {
  auto* s = EngineCore::Get().Scenes().Find(handleValue);
  return s ? s->buildIndex : -1;
}

// False while the scene's build function runs, true by the time its objects get Awake.
bool Scene::isLoaded() const {
  auto* s = EngineCore::Get().Scenes().Find(handleValue);
  return s && s->loaded && !s->building;
}

int Scene::rootCount() const {
  auto* s = EngineCore::Get().Scenes().Find(handleValue);
  return s ? static_cast<int>(s->roots.size()) : 0;
}

// Returns a copy, so the caller may create or destroy roots while going through it.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  auto* s = EngineCore::Get().Scenes().Find(handleValue);
  return s ? s->roots : std::vector<GameObject*>{};
}

// The default entry point just passes the load on. A replacement that wants the engine's load
// calls DefaultLoad; going through SceneManager would lead back to itself.
AsyncOperationPtr SceneLoadEntryPoint::LoadSceneAsyncNameIndexInternal(const std::string& sceneName,
                                                                       int sceneBuildIndex,
                                                                       LoadSceneParameters parameters,
                                                                       bool mustCompleteNextFrame) {
  return DefaultLoad(sceneName, sceneBuildIndex, parameters, mustCompleteNextFrame);
}

AsyncOperationPtr SceneLoadEntryPoint::DefaultLoad(const std::string& sceneName, int sceneBuildIndex,
                                                   LoadSceneParameters parameters, bool mustCompleteNextFrame) {
  return EngineCore::Get().Loading().Request(sceneName, sceneBuildIndex, parameters, mustCompleteNextFrame);
}

void SceneManager::SetBuildList(std::vector<SceneBuildEntry> list) {
  EngineCore::Get().Loading().SetBuildList(std::move(list));
}

int SceneManager::sceneCountInBuildSettings() {
  return static_cast<int>(EngineCore::Get().Loading().BuildList().size());
}

std::string SceneManager::SceneNameAt(int buildIndex) {
  auto& list = EngineCore::Get().Loading().BuildList();
  return buildIndex >= 0 && buildIndex < static_cast<int>(list.size()) ? list[buildIndex].name : std::string();
}

// The first entry of that name, or -1 when there is none.
int SceneManager::BuildIndexOf(const std::string& name) {
  auto& list = EngineCore::Get().Loading().BuildList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].name == name) return static_cast<int>(i);
  return -1;
}

Scene SceneManager::GetActiveScene() {
  auto* s = EngineCore::Get().Scenes().Active();
  return s ? Scene(s->handle) : Scene();
}

// False for an unknown or unloaded scene and for the persistent one. Setting the scene that is
// already active succeeds without raising the event.
bool SceneManager::SetActiveScene(Scene scene) {
  SceneList& scenes = EngineCore::Get().Scenes();
  SceneData* s = scenes.Find(scene.handle());
  if (!s || s->persistent || !s->loaded) return false;
  if (scenes.Active() == s) return true;
  Scene previous = scenes.Active() ? Scene(scenes.Active()->handle) : Scene();
  // Switched before the event, so handlers that ask for the active scene get the new one.
  scenes.SetActive(s);
  activeSceneChanged.Raise(previous, scene);
  return true;
}

// The persistent scene isn't counted, nor can GetSceneAt return it.
int SceneManager::sceneCount() { return static_cast<int>(EngineCore::Get().Scenes().Loaded().size()); }

// The index is a place in load order and shifts with unloads: with A, B and C loaded, index 1 is
// B, and once A is unloaded it is C.
Scene SceneManager::GetSceneAt(int index) {
  auto& scenes = EngineCore::Get().Scenes().Loaded();
  return index >= 0 && index < static_cast<int>(scenes.size()) ? Scene(scenes[index]->handle) : Scene();
}

// When a scene is loaded more than once, the earliest loaded copy is returned.
Scene SceneManager::GetSceneByName(const std::string& name) {
  for (auto& s : EngineCore::Get().Scenes().Loaded())
    if (s->name == name) return Scene(s->handle);
  return Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
  for (auto& s : EngineCore::Get().Scenes().Loaded())
    if (s->buildIndex == buildIndex) return Scene(s->handle);
  return Scene();
}

namespace {
AsyncOperationPtr Request(const std::string& name, int index, LoadSceneParameters p, bool sync) {
  // Holding a shared_ptr keeps the entry point alive even if it replaces itself during the call.
  auto entry = EngineCore::Get().Loading().EntryPoint();
  if (entry) return entry->LoadSceneAsyncNameIndexInternal(name, index, p, sync);
  return SceneLoadEntryPoint::DefaultLoad(name, index, p, sync);
}
}  // namespace

// Passes true: the scene isn't there on return but activates in the next scene-loading step, ahead
// of held asynchronous loads. With the default entry point the result is null when the scene isn't
// in the build list.
AsyncOperationPtr SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  return Request("", buildIndex, LoadSceneParameters{mode}, true);
}
AsyncOperationPtr SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  return Request(name, -1, LoadSceneParameters{mode}, true);
}
// Passes false: the load goes through its loading steps, then waits for allowActivation and for
// earlier asynchronous loads.
AsyncOperationPtr SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  return Request("", buildIndex, LoadSceneParameters{mode}, false);
}
AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  return Request(name, -1, LoadSceneParameters{mode}, false);
}
AsyncOperationPtr SceneManager::LoadSceneAsync(int buildIndex, LoadSceneParameters p) {
  return Request("", buildIndex, p, false);
}
AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name, LoadSceneParameters p) {
  return Request(name, -1, p, false);
}

// Not queued like a load: the objects are destroyed and sceneUnloaded is raised before this
// returns. Unloading the active scene leaves none active, so new roots outside a build go to the
// persistent scene until another is made active.
void SceneManager::UnloadScene(Scene scene) {
  auto& core = EngineCore::Get();
  SceneData* s = core.Scenes().Find(scene.handle());
  if (!s || s->persistent) return;
  core.Loading().Unload(s);
}

// Null brings back the engine's own load.
void SceneManager::SetLoadEntryPoint(std::shared_ptr<SceneLoadEntryPoint> entry) {
  EngineCore::Get().Loading().SetEntryPoint(std::move(entry));
}

std::shared_ptr<SceneLoadEntryPoint> SceneManager::LoadEntryPoint() { return EngineCore::Get().Loading().EntryPoint(); }

// Has an effect only before LoadFirstScene has run its hooks, which it does once.
void SceneManager::AddBeforeFirstSceneLoadHook(std::function<void()> hook) {
  EngineCore::Get().Loading().AddBeforeFirstLoadHook(std::move(hook));
}

}  // namespace engine
