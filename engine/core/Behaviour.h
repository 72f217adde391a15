#pragma once
// A component with `enabled` and the lifecycle hooks; every game class on an object derives from it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider2D;

class Behaviour : public Component {
 public:
  Behaviour() { behaviourFlag = true; }
  Behaviour(const Behaviour& other) : Component(other), enabledFlag(other.enabledFlag) { behaviourFlag = true; }
  ~Behaviour() override;

  bool enabled() const { return enabledFlag; }
  void SetEnabled(bool value);
  // Enabled, on an object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter2D(Collider2D* other) {}
  virtual void OnTriggerStay2D(Collider2D* other) {}
  virtual void OnTriggerExit2D(Collider2D* other) {}

  // Routines: runs synchronously to the first wait and returns a handle (empty on an inactive object).
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Delayed calls of this behaviour's by-name methods, in game time.
  void Invoke(const std::string& method, float delay);
  void InvokeRepeating(const std::string& method, float delay, float rate);
  void CancelInvoke(const std::string& method);
  void CancelInvoke();
  bool IsInvoking(const std::string& method) const;
  bool IsInvoking() const;

  // Calls a by-name method of this component only; false when it has none of that name.
  bool CallByName(std::string_view method, const Value& value = {});

  bool HasAwoken() const { return awoken; }
  bool HasStarted() const { return started; }

  std::unique_ptr<Component> CloneComponent() const override { return std::make_unique<Behaviour>(*this); }
  const char* TypeName() const override { return "Behaviour"; }

 private:
  friend class GameObject;
  friend class BehaviourList;
  friend class ObjectRegistry;
  friend class Destruction;
  friend class RoutineScheduler;
  friend class DelayedCalls;
  bool enabledFlag = true;
  bool awoken = false;
  bool started = false;
  bool enableCalled = false;  // OnEnable ran and OnDisable has not yet
  bool queuedForStart = false;
  size_t listIndex = SIZE_MAX;
  int pendingInvokes = 0;                               // delayed calls not yet fired or cancelled; not copied
  std::vector<std::shared_ptr<RoutineState>> routines;  // not copied
};

// The component as a behaviour, or null: a flag read instead of a dynamic cast (the engine asks
// for every component it creates, wakes and destroys).
inline Behaviour* AsBehaviour(Component* c) { return c && c->IsBehaviour() ? static_cast<Behaviour*>(c) : nullptr; }

}  // namespace engine
