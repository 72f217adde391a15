#pragma once
// The engine's frame and the parts it runs. Game code uses the static faces (Time, SceneManager,
// GameObject, Destroy...); engine modules (UI, physics, audio, rendering) hook into the frame here
// and read its clock, its hierarchy version and its scenes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/BehaviourList.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Destruction.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/PhaseHooks.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneData.h"
#include "engine/core/SceneList.h"
#include "engine/core/SceneLoading.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Teardown.h"

namespace engine {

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
  void LoadFirstScene() { loading.LoadFirstScene(); }
  // Quit: quit hooks, then every object destroyed. Runs once; the destructor calls it too.
  void Shutdown() { teardown.Run(); }
  bool IsShutDown() const { return teardown.Done(); }

  int AddPhaseHook(FramePhase phase, std::function<void()> hook) { return hooks.Add(phase, std::move(hook)); }
  void RemovePhaseHook(int token) { hooks.Remove(token); }

  // A pause request takes effect at the next frame; IsPaused is the state in effect.
  void SetPaused(bool value) { paused = value; }
  bool IsPaused() const { return pausedApplied; }

  FrameClock& Clock() { return clock; }
  const FrameClock& Clock() const { return clock; }

  // --- objects (used by the engine's own classes) ---
  uint64_t HierarchyVersion() const { return objects.HierarchyVersion(); }
  void HierarchyChanged() { objects.HierarchyChanged(); }
  GameObject* NewObject(std::string name, Transform* parent, bool isTemplate) {
    return objects.NewObject(std::move(name), parent, isTemplate);
  }
  Component* AttachComponent(GameObject* go, std::unique_ptr<Component> c) {
    return objects.AttachComponent(go, std::move(c));
  }
  void SetActive(GameObject* go, bool value) { objects.SetActive(go, value); }
  void Reparent(Transform* t, Transform* newParent, bool worldPositionStays) {
    objects.Reparent(t, newParent, worldPositionStays);
  }
  void Destroy(Object* target, float delay) { destruction.Destroy(target, delay, clock.TimeNs()); }
  GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays,
                          const Vector3* position, const Quaternion* rotation) {
    return objects.Instantiate(original, parent, worldPositionStays, position, rotation);
  }
  void KeepAcrossScenes(GameObject* go) { objects.KeepAcrossScenes(go); }
  void ForEachObject(const std::function<bool(GameObject*)>& fn, bool includeInactive) {
    objects.ForEachObject(fn, includeInactive);
  }
  SceneData* SceneOf(const GameObject* go) const { return objects.SceneOf(go); }
  static GameObject* RootOf(const GameObject* go) { return ObjectRegistry::RootOf(go); }

  // Calls a hook and logs what escapes it.
  template <class F>
  static void Guard(const char* what, const Component* c, F&& f);

  // --- routines and delayed calls ---
  RoutineHandle StartRoutine(Behaviour* host, Routine routine) {
    return routines.Start(host, std::move(routine), clock);
  }
  void StopRoutine(const std::shared_ptr<RoutineState>& state) { routines.Stop(state); }
  void StopRoutines(Behaviour* host) { routines.StopAll(host); }
  void AddInvoke(Behaviour* b, const std::string& method, float delay, float rate) {
    delayedCalls.Add(b, method, delay, rate, clock.TimeNs());
  }
  void CancelInvoke(Behaviour* b, const std::string* method) { delayedCalls.Cancel(b, method); }
  bool IsInvoking(const Behaviour* b, const std::string* method) const { return delayedCalls.IsInvoking(b, method); }

  // --- scenes (SceneManager's state) ---
  SceneList& Scenes() { return scenes; }
  const SceneList& Scenes() const { return scenes; }
  SceneLoading& Loading() { return loading; }
  const SceneLoading& Loading() const { return loading; }

 private:
  void ApplyPauseChange();
  void RunFixedSteps();

  // In the order they depend on each other; each keeps its own state.
  FrameClock clock;
  BehaviourList behaviours;
  RoutineScheduler routines;
  DelayedCalls delayedCalls;
  SceneList scenes;
  ObjectRegistry objects{behaviours, routines, scenes};
  Destruction destruction{objects, behaviours, routines, delayedCalls};
  SceneLoading loading{scenes, objects, destruction};
  Teardown teardown{behaviours, objects, destruction, routines, delayedCalls, scenes, loading};
  PhaseHooks hooks;
  bool paused = false;
  bool pausedApplied = false;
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
