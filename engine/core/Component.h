#pragma once
// A component belongs to one game object.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  // Copies keep field values; identity, owner and lifecycle state start afresh.
  Component(const Component& other) : Object(other) {}
  ~Component() override = default;

  GameObject* gameObject() const { return owner; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  void SendMessage(std::string_view method, const Value& value = {}) const;

  virtual std::unique_ptr<Component> CloneComponent() const = 0;
  virtual const char* TypeName() const { return "Component"; }
  static const detail::MessageTable& StaticMessageTable() {
    static const detail::MessageTable empty;
    return empty;
  }
  virtual const detail::MessageTable& Messages() const { return StaticMessageTable(); }

  // True from Destroy on (its own or its object's).
  bool IsDestroying() const;
  bool DestroyRequested() const { return destroyRequested; }
  uint64_t CreationOrder() const { return creationSeq; }
  // Cheaper than a dynamic cast on hot paths (trigger calls, message routing).
  bool IsBehaviour() const { return behaviourFlag; }

 protected:
  // Called when the component is attached, before Awake.
  virtual void OnAttached() {}

 private:
  friend class GameObject;
  friend class ObjectRegistry;
  friend class Destruction;
  GameObject* owner = nullptr;
  uint64_t creationSeq = 0;
  bool destroyRequested = false;

 protected:
  bool behaviourFlag = false;
};

}  // namespace engine
