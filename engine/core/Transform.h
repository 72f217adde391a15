#pragma once
// Position, rotation and scale in 3-D, with a parent and children in sibling order.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
  ENGINE_COMPONENT(Transform, Component)

 public:
  Transform() = default;
  // A copy keeps the local pose; parent and children are set by whoever makes the copy.
  Transform(const Transform& o)
      : Component(o),
        localPositionValue(o.localPositionValue),
        localRotationValue(o.localRotationValue),
        localScaleValue(o.localScaleValue) {}
  ~Transform() override = default;

  // Local pose.
  Vector3 localPosition() const { return localPositionValue; }
  void SetLocalPosition(const Vector3& p);
  Quaternion localRotation() const { return localRotationValue; }
  void SetLocalRotation(const Quaternion& q);
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);
  Vector3 localScale() const { return localScaleValue; }
  void SetLocalScale(const Vector3& s);

  // World pose.
  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const;
  Vector3 InverseTransformDirection(const Vector3& d) const;
  Vector3 TransformVector(const Vector3& v) const;
  Vector3 InverseTransformVector(const Vector3& v) const;
  Vector3 right() const;
  Vector3 up() const;
  Vector3 forward() const;

  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);

  // Hierarchy.
  Transform* parent() const { return parentTransform; }
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const { return static_cast<int>(children.size()); }
  Transform* GetChild(int index) const;
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view nameOrPath) const;
  bool IsChildOf(const Transform* other) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  void DetachChildren();
  const std::vector<Transform*>& Children() const { return children; }

 protected:
  // The pose or the parent changed; rectangle transforms keep their layout in step.
  virtual void OnPoseChanged() {}
  virtual void OnParentChanged() {}
  // Replacing an object's transform with one of a derived kind keeps the pose and the hierarchy.
  virtual void TakeOver(Transform& old);

  Vector3 localPositionValue{0, 0, 0};
  Quaternion localRotationValue{1, 0, 0, 0};
  Vector3 localScaleValue{1, 1, 1};

 private:
  friend class GameObject;
  friend class ObjectRegistry;
  friend class Destruction;
  Transform* parentTransform = nullptr;
  std::vector<Transform*> children;
};

}  // namespace engine
