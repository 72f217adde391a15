#pragma once
// Quit: OnApplicationQuit in creation order, then the objects of the loaded scenes (load order,
// roots in order), then the persistent ones; objects created meanwhile go in further rounds.
namespace engine {

class BehaviourList;
class DelayedCalls;
class Destruction;
class ObjectRegistry;
class RoutineScheduler;
class SceneList;
class SceneLoading;

class Teardown {
 public:
  Teardown(BehaviourList& behaviours, ObjectRegistry& objects, Destruction& destruction, RoutineScheduler& routines,
           DelayedCalls& calls, SceneList& scenes, SceneLoading& loading);

  // Runs once; no frame runs after it.
  void Run();
  bool Done() const { return done; }

 private:
  BehaviourList& behaviours;
  ObjectRegistry& objects;
  Destruction& destruction;
  RoutineScheduler& routines;
  DelayedCalls& calls;
  SceneList& scenes;
  SceneLoading& loading;
  bool done = false;
};

}  // namespace engine
