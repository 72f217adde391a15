#pragma once
// Destroy requests and the destruction step: what was destroyed gets OnDisable and OnDestroy
// (parents before children) and is gone; a delayed request waits for its game time.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class BehaviourList;
class Component;
class DelayedCalls;
class GameObject;
class ObjectRegistry;
class RoutineScheduler;

class Destruction {
 public:
  Destruction(ObjectRegistry& objects, BehaviourList& behaviours, RoutineScheduler& routines, DelayedCalls& calls);

  // From the call on (or from nowNs + delay) the target gets no calls; it goes at the destruction step.
  void Destroy(Object* target, float delay, int64_t nowNs);
  // The destruction step of the frame.
  void Run(int64_t nowNs);
  // At once, hooks included (scene unloads, quit).
  void DestroyObjectNow(GameObject* root);
  // Its routines, delayed calls, place in the creation order and in the start queue go.
  void Forget(Behaviour* b);

 private:
  struct DestroyRequest {
    Ref<Object> target;
    int64_t dueNs;
    bool delayed;
  };
  void DestroyComponentNow(Component* c);

  ObjectRegistry& objects;
  BehaviourList& behaviours;
  RoutineScheduler& routines;
  DelayedCalls& calls;
  std::vector<DestroyRequest> queue;
};

}  // namespace engine
