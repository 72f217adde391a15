#pragma once
// A loaded scene (or the persistent one): its handle, name, build index and root objects in order.
#include <string>
#include <vector>

namespace engine {

class GameObject;

struct SceneData {
  int handle = 0;
  std::string name;
  int buildIndex = -1;
  bool loaded = true;
  bool persistent = false;
  bool building = false;
  std::vector<GameObject*> roots;
};

}  // namespace engine
