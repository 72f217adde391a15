#pragma once
// The engine's state and frame loop. Game code uses the static faces (Time, SceneManager,
// GameObject, Destroy...); engine modules (UI, physics, audio, rendering) hook into the frame here.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace engine {

struct SceneData {
  int handle = 0;
  std::string name;
  int buildIndex = -1;
  bool loaded = true;
  bool persistent = false;
  bool building = false;
  std::vector<GameObject*> roots;
};

// Steps of the frame that modules hook into, in frame order.
enum class FramePhase { Input, Physics, Animate, Render, EndOfFrame, Destroyed };

class EngineCore {
 public:
  EngineCore();
  ~EngineCore();
  EngineCore(const EngineCore&) = delete;
  EngineCore& operator=(const EngineCore&) = delete;

  static EngineCore* Current();
  static EngineCore& Get();

  // --- frame ---
  void Tick();
  // Runs the start-up hooks and requests build index 0 (activates in the next frame).
  void LoadFirstScene();
  // Quit: quit hooks, then every object destroyed. Runs once; the destructor calls it too.
  void Shutdown();
  bool IsShutDown() const { return shutDown; }

  int AddPhaseHook(FramePhase phase, std::function<void()> hook);
  void RemovePhaseHook(int token);

  // --- clock ---
  void SetManualClock(bool manual) { manualClock = manual; }
  void SetStepNs(int64_t ns) { stepNs = ns; }
  int64_t StepNs() const { return stepNs; }
  // Moves real time (and the wall clock) without running a frame.
  void AdvanceRealTime(int64_t ns) { realNs += ns; }
  // For the window: real time from a monotonic source.
  void SetRealClock(std::function<int64_t()> clock) { realClock = std::move(clock); }

  int64_t timeNs = 0;
  int64_t unscaledTimeNs = 0;
  int64_t realNs = 0;
  int64_t deltaNs = 0;
  int64_t unscaledDeltaNs = 0;
  float timeScale = 1.f;
  int64_t frameCount = 0;
  int64_t fixedStepNs = 20'000'000;
  int targetFrameRate = -1;

  // Bumped by every change of what is in the hierarchy or how it is ordered: objects made or
  // gone, re-parenting, sibling order, activation, components added or removed, behaviours
  // enabled or disabled. Caches of the hierarchy (the UI's flat graphic lists) compare it.
  uint64_t hierarchyVersion = 1;
  void HierarchyChanged() { ++hierarchyVersion; }

  // --- objects (used by the engine's own classes) ---
  GameObject* NewObject(std::string name, Transform* parent, bool isTemplate);
  Component* AttachComponent(GameObject* go, std::unique_ptr<Component> c);
  void RegisterComponent(Component* c);
  void SetActive(GameObject* go, bool value);
  void Reparent(Transform* t, Transform* newParent, bool worldPositionStays);
  void Destroy(Object* target, float delay);
  GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays,
                          const Vector3* position, const Quaternion* rotation);
  void KeepAcrossScenes(GameObject* go);
  void ForEachObject(const std::function<bool(GameObject*)>& fn, bool includeInactive);
  SceneData* SceneOf(const GameObject* go) const;
  bool IsDormant(const GameObject* go) const;
  static GameObject* RootOf(const GameObject* go);

  // Calls a hook and logs what escapes it.
  template <class F>
  static void Guard(const char* what, const Component* c, F&& f);

  // --- routines and delayed calls ---
  RoutineHandle StartRoutine(Behaviour* host, Routine routine);
  void StopRoutine(const std::shared_ptr<RoutineState>& state);
  void StopRoutines(Behaviour* host);
  void AddInvoke(Behaviour* b, const std::string& method, float delay, float rate);
  void CancelInvoke(Behaviour* b, const std::string* method);
  bool IsInvoking(const Behaviour* b, const std::string* method) const;

  // --- scenes ---
  std::vector<SceneBuildEntry> buildList;
  std::vector<std::unique_ptr<SceneData>> scenes;  // loaded, in load order
  std::unique_ptr<SceneData> persistentScene;
  SceneData* activeScene = nullptr;
  SceneData* buildingScene = nullptr;
  std::shared_ptr<SceneLoadEntryPoint> loadEntryPoint;
  std::vector<std::function<void()>> beforeFirstLoadHooks;
  bool firstLoadHooksRan = false;
  std::vector<AsyncOperationPtr> pendingLoads;
  int loadingFrames = 1;                          // scene-loading steps before a load reaches 0.9
  std::unordered_set<std::string> stalledScenes;  // activation stalls (tests)
  SceneData* FindScene(int handle) const;
  AsyncOperationPtr RequestLoad(const std::string& name, int index, LoadSceneParameters p, bool mustCompleteNextFrame);
  void UnloadScene(SceneData* s);

  // --- pause ---
  bool paused = false;
  bool pausedApplied = false;

 private:
  friend class EngineCoreAccess;
  void AdvanceClock();
  void ApplyPauseChange();
  void RunSceneLoading();
  void ActivateLoad(const AsyncOperationPtr& op);
  void RunStartPhase();
  void RunFixedSteps();
  void RunUpdate();
  void RunLateUpdate();
  void RunRoutinePhase(bool endOfFrame);
  void RunInvokes();
  void RunDestruction();
  void RunHooks(FramePhase phase);
  void Awaken(GameObject* go);
  void Deactivate(GameObject* go);
  void RefreshActive(GameObject* go, bool parentActive);
  void MarkDestroying(GameObject* go, bool inherited);
  void DestroyObjectNow(GameObject* go);
  void DestroyComponentNow(Component* c);
  void ForgetBehaviour(Behaviour* b);
  void Resume(const std::shared_ptr<RoutineState>& s);
  void RegisterWait(const std::shared_ptr<RoutineState>& s);
  void EndRoutine(const std::shared_ptr<RoutineState>& s);
  bool WaitReady(const RoutineState& s);
  void RemoveRoot(GameObject* go);
  void AddRoot(GameObject* go, SceneData* scene);
  SceneData* PlacementScene();
  void CompactBehaviours();

  bool manualClock = true;
  int64_t stepNs = 16'666'667;
  std::function<int64_t()> realClock;
  int64_t lastRealNs = -1;
  int64_t fixedAccumNs = 0;

  uint64_t nextCreationSeq = 1;
  std::vector<Behaviour*> behaviours;  // creation order; null where one was removed
  size_t removedBehaviours = 0;
  std::vector<Behaviour*> pendingStart;
  std::unordered_set<GameObject*> allObjects;

  struct DestroyRequest {
    Ref<Object> target;
    int64_t dueNs;
    bool delayed;
  };
  std::vector<DestroyRequest> destroyQueue;

  struct InvokeEntry {
    Behaviour* target;
    std::shared_ptr<detail::Life> life;
    std::string method;
    int64_t startNs;
    int64_t rateNs;  // < 0: once
    int64_t k;
    int64_t dueNs;
    uint64_t seq;
    bool cancelled;
  };
  std::vector<InvokeEntry> invokes;
  uint64_t invokeSeq = 0;

  std::vector<std::shared_ptr<RoutineState>> frameWaits;
  std::vector<std::shared_ptr<RoutineState>> endOfFrameWaits;
  uint64_t waitSeq = 0;

  struct Hook {
    int token;
    FramePhase phase;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks;
  int nextHookToken = 1;

  int nextSceneHandle = 1;
  bool shutDown = false;
  bool inDestruction = false;
};

template <class F>
void EngineCore::Guard(const char* what, const Component* c, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Errorf("Exception in {}.{} on '{}': {}", c ? c->TypeName() : "?", what,
                c && c->gameObject() ? c->gameObject()->name : "", e.what());
  } catch (...) {
    Log::Errorf("Exception in {}.{} on '{}'", c ? c->TypeName() : "?", what,
                c && c->gameObject() ? c->gameObject()->name : "");
  }
}

}  // namespace engine
