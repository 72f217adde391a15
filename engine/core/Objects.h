#pragma once
// Destroying, copying and finding scene objects.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// From the call on the target gets no more frame calls; it is removed at the frame's
// destruction step (or the one after delay seconds of game time have passed).
void Destroy(Object* target, float delay = 0.f);
template <class T>
void Destroy(const Ref<T>& target, float delay = 0.f) {
  Destroy(static_cast<Object*>(target.get()), delay);
}

// Deep copy of an object or a template; handles inside the copied tree point to the copies.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = true);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// Copies the component's object and returns the matching component of the copy.
template <class T>
T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = true) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return Instantiate(static_cast<const GameObject*>(original), parent, worldPositionStays);
  } else {
    if (!original) return nullptr;
    GameObject* copy = Instantiate(original->gameObject(), parent, worldPositionStays);
    int index = original->gameObject()->ComponentIndex(original);
    return copy && index >= 0 ? dynamic_cast<T*>(copy->Components()[index].get()) : nullptr;
  }
}

// Moves a root object into the persistent scene, which survives every scene load.
void KeepAcrossScenes(GameObject* object);
inline void KeepAcrossScenes(Component* c) {
  if (c) KeepAcrossScenes(c->gameObject());
}

// Active objects only, across loaded scenes in load order, then the persistent scene; hierarchy order.
void ForEachActiveObject(const std::function<bool(GameObject*)>& fn, bool includeInactive = false);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  T* found = nullptr;
  ForEachActiveObject(
      [&](GameObject* g) {
        for (auto& c : g->Components()) {
          if (auto* t = dynamic_cast<T*>(c.get())) {
            found = t;
            return false;
          }
        }
        return true;
      },
      includeInactive);
  return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  ForEachActiveObject(
      [&](GameObject* g) {
        for (auto& c : g->Components())
          if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return true;
      },
      includeInactive);
  return out;
}

// Sends a by-name message to the active object of that name; logged and dropped when none.
bool SendMessageTo(const std::string& objectName, const std::string& method, const Value& value = {});

}  // namespace engine
