#pragma once
// Every object of the process (scene objects, templates, copies) and the hierarchy they form:
// creation, components, activation, parents, copies and iteration, the creation order and the
// hierarchy version.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Behaviour;
class BehaviourList;
class Component;
class GameObject;
class RoutineScheduler;
class SceneList;
class Transform;
struct SceneData;

class ObjectRegistry {
 public:
  ObjectRegistry(BehaviourList& behaviours, RoutineScheduler& routines, SceneList& scenes);

  // Bumped by every change of what is in the hierarchy or how it is ordered: objects made or
  // gone, re-parenting, sibling order, activation, components added or removed, behaviours
  // enabled or disabled. Caches of the hierarchy (the UI's flat graphic lists) compare it.
  uint64_t HierarchyVersion() const { return hierarchyVersion; }
  void HierarchyChanged() { ++hierarchyVersion; }

  GameObject* NewObject(std::string name, Transform* parent, bool isTemplate);
  Component* AttachComponent(GameObject* go, std::unique_ptr<Component> c);
  void SetActive(GameObject* go, bool value);
  void Reparent(Transform* t, Transform* newParent, bool worldPositionStays);
  GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays,
                          const Vector3* position, const Quaternion* rotation);
  void KeepAcrossScenes(GameObject* go);
  // The objects of the loaded scenes (load order), then the persistent ones; fn returns false to stop.
  void ForEachObject(const std::function<bool(GameObject*)>& fn, bool includeInactive);
  SceneData* SceneOf(const GameObject* go) const;
  // A template, or in no scene yet, or in a scene still being built: no hooks run.
  bool IsDormant(const GameObject* go) const;
  static GameObject* RootOf(const GameObject* go);

  // Brings activeInHierarchy of go and its subtree up to date, running Awake and OnEnable or OnDisable.
  void RefreshActive(GameObject* go, bool parentActive);
  // Destroy on go (or inherited from its parent) marks its subtree.
  void MarkDestroying(GameObject* go, bool inherited);
  void RemoveRoot(GameObject* go);
  // Past its destruction step: out of the registry and deleted.
  void Delete(GameObject* go);
  // Quit: what is left (templates, objects made after the last round) goes without hooks; forget is
  // called for each of its behaviours first.
  void DeleteRemaining(const std::function<void(Behaviour*)>& forget);

 private:
  void AddRoot(GameObject* go, SceneData* scene);
  void RegisterComponent(Component* c);
  void Awaken(GameObject* go);
  void Deactivate(GameObject* go);

  BehaviourList& behaviours;
  RoutineScheduler& routines;
  SceneList& scenes;
  uint64_t hierarchyVersion = 1;
  uint64_t nextCreationSeq = 1;
  std::unordered_set<GameObject*> allObjects;
};

}  // namespace engine
