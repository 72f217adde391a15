/*
 * Owns the scenes and hands out raw pointers, which stay valid while the list grows, until the
 * scene is removed and released or the list is cleared.
 */
#include "engine/core/SceneList.h"

namespace engine {

SceneList::SceneList() : persistent(std::make_unique<SceneData>()) {
  persistent->handle = -1;
  persistent->name = "DontDestroyOnLoad";
  persistent->persistent = true;
}

SceneData* SceneList::Find(int handle) const {
  if (handle == -1) return persistent.get();
  for (auto& s : scenes)
    if (s->handle == handle) return s.get();
  return nullptr;
}

SceneData* SceneList::Placement() const {
  if (building) return building;
  if (active) return active;
  return persistent.get();
}

SceneData* SceneList::Add(const std::string& name, int buildIndex) {
  auto data = std::make_unique<SceneData>();
  // Handles count up from 1 and aren't reused, even after Clear, so the handle of an unloaded
  // scene finds nothing.
  data->handle = nextHandle++;
  data->name = name;
  data->buildIndex = buildIndex;
  data->building = true;
  scenes.push_back(std::move(data));
  return scenes.back().get();
}

// The caller passes the returned scene back when its build ends, so a nested build restores the
// outer one.
SceneData* SceneList::SetBuilding(SceneData* s) {
  SceneData* outer = building;
  building = s;
  return outer;
}

// Null when s isn't among the loaded scenes.
std::unique_ptr<SceneData> SceneList::Remove(SceneData* s) {
  if (active == s) active = nullptr;
  for (auto it = scenes.begin(); it != scenes.end(); ++it) {
    if (it->get() == s) {
      std::unique_ptr<SceneData> removed = std::move(*it);
      scenes.erase(it);
      return removed;
    }
  }
  return nullptr;
}

void SceneList::Clear() {
  scenes.clear();
  persistent->roots.clear();
  active = nullptr;
}

}  // namespace engine
