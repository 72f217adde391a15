#pragma once
// Scenes of the build list, loads (synchronous and asynchronous, single and additive) and the
// replaceable load entry point.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
struct SceneData;

enum class LoadSceneMode { Single = 0, Additive = 1 };
enum class LocalPhysicsMode { None = 0, Physics2D = 1, Physics3D = 2 };

struct LoadSceneParameters {
  LoadSceneMode loadSceneMode = LoadSceneMode::Single;
  LocalPhysicsMode localPhysicsMode = LocalPhysicsMode::None;
};

// A value handle on a scene; invalid when default-made or once its scene is unloaded.
class Scene {
 public:
  Scene() = default;
  explicit Scene(int handle) : handleValue(handle) {}
  int handle() const { return handleValue; }
  bool IsValid() const;
  std::string name() const;
  int buildIndex() const;
  bool isLoaded() const;
  int rootCount() const;
  std::vector<GameObject*> GetRootGameObjects() const;
  bool operator==(const Scene& o) const { return handleValue == o.handleValue; }

 private:
  int handleValue = 0;
};

class AsyncOperation : public Operation {
 public:
  float progress() const { return progressValue; }
  bool isDone() const override { return done; }
  bool allowSceneActivation() const { return allowActivation; }
  void SetAllowSceneActivation(bool allow) { allowActivation = allow; }
  int priority = 0;
  // Raised once, when the operation is done.
  Event<AsyncOperation*> completed;

 private:
  friend class SceneLoading;
  float progressValue = 0.f;
  bool done = false;
  bool allowActivation = true;
  // Load request.
  std::string sceneName;
  int buildIndex = -1;
  LoadSceneParameters parameters;
  bool mustCompleteNextFrame = false;
  int framesLoaded = 0;
  bool activating = false;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

// Every load code requests passes through this object; a replacement may call the default.
class SceneLoadEntryPoint {
 public:
  virtual ~SceneLoadEntryPoint() = default;
  virtual AsyncOperationPtr LoadSceneAsyncNameIndexInternal(const std::string& sceneName, int sceneBuildIndex,
                                                            LoadSceneParameters parameters, bool mustCompleteNextFrame);
  // The engine's own loading.
  static AsyncOperationPtr DefaultLoad(const std::string& sceneName, int sceneBuildIndex,
                                       LoadSceneParameters parameters, bool mustCompleteNextFrame);
};

struct SceneBuildEntry {
  std::string name;
  std::function<void()> build;  // creates the scene's objects
};

class SceneManager {
 public:
  static void SetBuildList(std::vector<SceneBuildEntry> list);
  static int sceneCountInBuildSettings();
  static std::string SceneNameAt(int buildIndex);
  static int BuildIndexOf(const std::string& name);

  static Scene GetActiveScene();
  static bool SetActiveScene(Scene scene);
  static int sceneCount();
  static Scene GetSceneAt(int index);
  static Scene GetSceneByName(const std::string& name);
  static Scene GetSceneByBuildIndex(int buildIndex);

  // The scene activates in the next scene-loading step.
  static AsyncOperationPtr LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperationPtr LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperationPtr LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperationPtr LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperationPtr LoadSceneAsync(int buildIndex, LoadSceneParameters parameters);
  static AsyncOperationPtr LoadSceneAsync(const std::string& name, LoadSceneParameters parameters);
  static void UnloadScene(Scene scene);

  static void SetLoadEntryPoint(std::shared_ptr<SceneLoadEntryPoint> entry);
  static std::shared_ptr<SceneLoadEntryPoint> LoadEntryPoint();

  // Registered by start-up code; run once before the first scene load of each world.
  static void AddBeforeFirstSceneLoadHook(std::function<void()> hook);

  static Event<Scene, Scene> activeSceneChanged;
  static Event<Scene, LoadSceneMode> sceneLoaded;
  static Event<Scene> sceneUnloaded;
};

}  // namespace engine
