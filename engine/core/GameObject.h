#pragma once
// A scene object: a name, a tag, an active flag, one transform and its components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
struct SceneData;

class GameObject : public Object {
 public:
  // Created in the scene being built, else the active scene (the persistent one before the first
  // scene load), or under parent.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // A template object: outside every scene, dormant (no hooks), copied by Instantiate.
  static GameObject* CreateTemplate(std::string name);

  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform* transform() const { return transformComponent; }
  bool activeSelf() const { return activeSelfFlag; }
  bool activeInHierarchy() const { return activeInHierarchyFlag; }
  void SetActive(bool value);
  bool CompareTag(std::string_view t) const { return tag == t; }
  bool IsTemplate() const { return isTemplate; }
  // Destroy was called on it or an ancestor it still hangs under.
  bool IsDestroying() const { return destroying; }
  Scene scene() const;

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<A>(args)...)));
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->ParentObject())
      if (g->activeInHierarchy() || g == this)
        if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitTree(includeInactive, [&](const GameObject* g) {
      if (!found) found = g->GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitTree(includeInactive, [&](const GameObject* g) {
      for (auto* t : g->GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  int ComponentIndex(const Component* c) const;

  // Calls the method on every component that declares it, in attachment order, enabled or not.
  void SendMessage(std::string_view method, const Value& value = {});
  void BroadcastMessage(std::string_view method, const Value& value = {});

  // Active objects only, across all loaded scenes; a name may be a path "Canvas/Panel/Button".
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  GameObject* ParentObject() const;

  // Depth first, parents before children; fn returns false to stop.
  template <class F>
  void VisitTree(bool includeInactive, F&& fn) const {
    VisitTreeImpl(this, includeInactive, fn);
  }

 private:
  friend class Transform;
  friend class ObjectRegistry;
  friend class Destruction;
  friend class SceneLoading;
  friend class Teardown;
  explicit GameObject(std::string name);
  // Instantiate's copy: name, tag, layer and active flag; components and children are copied apart.
  GameObject(const GameObject& o)
      : Object(o), name(o.name), tag(o.tag), layer(o.layer), activeSelfFlag(o.activeSelfFlag) {}
  Component* Attach(std::unique_ptr<Component> c);

  template <class F>
  static bool VisitTreeImpl(const GameObject* g, bool includeInactive, F& fn) {
    if (!includeInactive && !g->activeInHierarchy()) return true;
    if (!fn(g)) return false;
    for (Transform* child : g->transform()->Children())
      if (!VisitTreeImpl(child->gameObject(), includeInactive, fn)) return false;
    return true;
  }

  std::vector<std::unique_ptr<Component>> components;
  Transform* transformComponent = nullptr;
  SceneData* sceneData = nullptr;  // the scene of a root; children follow their root
  bool activeSelfFlag = true;
  bool activeInHierarchyFlag = false;
  bool isTemplate = false;
  bool destroying = false;        // Destroy on itself or an ancestor
  bool destroyRequested = false;  // Destroy on itself
  bool gone = false;              // past its destruction step
};

template <class T>
T* Component::GetComponent() const {
  return owner ? owner->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return owner ? owner->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent() const {
  return owner ? owner->GetComponentInParent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner ? owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return owner ? owner->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}

inline bool Component::IsDestroying() const { return destroyRequested || (owner && owner->IsDestroying()); }

}  // namespace engine
