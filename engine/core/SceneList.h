#pragma once
// The loaded scenes in load order, the persistent scene, the active scene and the scene being built.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneData.h"

namespace engine {

class SceneList {
 public:
  SceneList();

  // -1 is the persistent scene.
  SceneData* Find(int handle) const;
  const std::vector<std::unique_ptr<SceneData>>& Loaded() const { return scenes; }
  SceneData* Persistent() const { return persistent.get(); }
  SceneData* Active() const { return active; }
  void SetActive(SceneData* s) { active = s; }
  // Where a new root goes: the scene being built, else the active scene, else the persistent one.
  SceneData* Placement() const;

  // A new scene at the end of the load order, marked as being built.
  SceneData* Add(const std::string& name, int buildIndex);
  // Makes s the scene that new roots join while it is built; returns the one it replaces.
  SceneData* SetBuilding(SceneData* s);
  // Out of the load order (and no longer active); the caller keeps it alive while it announces it.
  std::unique_ptr<SceneData> Remove(SceneData* s);
  // Quit: no scene is loaded, the persistent one has no roots.
  void Clear();

 private:
  std::vector<std::unique_ptr<SceneData>> scenes;
  std::unique_ptr<SceneData> persistent;
  SceneData* active = nullptr;
  SceneData* building = nullptr;
  int nextHandle = 1;
};

}  // namespace engine
