/*
 * Works out world poses from local ones by walking the parent chain on each call; nothing is
 * cached, so moving a parent needs no update of its children. World setters convert the value into
 * the parent's space, store it as the local pose and then call OnPoseChanged, so overrides see the
 * new values. Reparenting goes through EngineCore. Sibling order lives in the parent's child list,
 * or in the scene's root list for a transform without a parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/EngineCore.h"
#include "engine/core/GameObject.h"

namespace engine {

// OnPoseChanged is called on this transform alone; children are not told, though their world pose
// moves too.
void Transform::SetLocalPosition(const Vector3& p) {
  localPositionValue = p;
  OnPoseChanged();
}

void Transform::SetLocalRotation(const Quaternion& q) {
  // Kept at unit length, since the rotation products and the matrix conversion rely on it.
  localRotationValue = glm::normalize(q);
  OnPoseChanged();
}

Vector3 Transform::localEulerAngles() const { return math::ToEuler(localRotationValue); }
void Transform::SetLocalEulerAngles(const Vector3& d) { SetLocalRotation(math::Euler(d)); }

void Transform::SetLocalScale(const Vector3& s) {
  localScaleValue = s;
  OnPoseChanged();
}

Matrix4x4 Transform::localToWorldMatrix() const {
  // Translation x rotation x scale, written out: the rotation's columns scaled, the position last.
  Matrix4x4 m = glm::mat4_cast(localRotationValue);
  // glm matrices are indexed by column, so this scales the local x axis before rotation, not a
  // row.
  m[0] *= localScaleValue.x;
  m[1] *= localScaleValue.y;
  m[2] *= localScaleValue.z;
  m[3] = Vector4(localPositionValue, 1.f);
  return parentTransform ? parentTransform->localToWorldMatrix() * m : m;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const {
  if (!parentTransform) return localPositionValue;
  return parentTransform->TransformPoint(localPositionValue);
}

void Transform::SetPosition(const Vector3& p) {
  // With an unturned parent at (10,0,0) and scale 2, a world x of 14 is stored as local x 2.
  localPositionValue = parentTransform ? parentTransform->InverseTransformPoint(p) : p;
  OnPoseChanged();
}

Quaternion Transform::rotation() const {
  Quaternion q = localRotationValue;
  // Most levels of a UI tree are not turned: multiplying by their identity changes nothing.
  for (const Transform* t = parentTransform; t; t = t->parentTransform)
    if (t->localRotationValue != math::Identity()) q = t->localRotationValue * q;
  return q;
}

void Transform::SetRotation(const Quaternion& q) {
  // Takes the parent's world turn out first: under a parent turned 30 degrees about z, a world
  // turn of 90 about z is stored as 60.
  localRotationValue = glm::normalize(parentTransform ? glm::inverse(parentTransform->rotation()) * glm::normalize(q)
                                                      : glm::normalize(q));
  OnPoseChanged();
}

Vector3 Transform::eulerAngles() const { return math::ToEuler(rotation()); }
void Transform::SetEulerAngles(const Vector3& d) { SetRotation(math::Euler(d)); }

Vector3 Transform::lossyScale() const {
  // Multiplies per axis and ignores rotation: parent (2,2,2) with local (0.5,1,3) gives (1,2,6).
  // Under turned, unevenly scaled parents the true result can be a skew that three numbers cannot
  // hold; the world matrix does hold it.
  return parentTransform ? parentTransform->lossyScale() * localScaleValue : localScaleValue;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  // Turning does not move the transform's own origin, so the two steps do not disturb each other;
  // OnPoseChanged runs once for each.
  SetPosition(p);
  SetRotation(q);
}

// Each level's translation x rotation x scale applied to the point in turn, up to the root: the
// same as the world matrix, without building it (the salon asks this of every strand each frame).
Vector3 Transform::TransformPoint(const Vector3& p) const {
  Vector3 v = p;
  // Scale, then rotate, then move, from this level outwards. Unturned at (10,0,0) with scale 2,
  // the point (1,0,0) becomes (12,0,0); a parent at (5,0,0) with scale 1 makes it (17,0,0).
  for (const Transform* t = this; t; t = t->parentTransform)
    v = t->localPositionValue + t->localRotationValue * (t->localScaleValue * v);
  return v;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  return Vector3(worldToLocalMatrix() * Vector4(p, 1.f));
}

// Directions are only turned, so they keep their length; TransformVector also scales. Under scale
// 2, (1,0,0) keeps length 1 here and gets length 2 there.
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
// The fourth component 0 drops the translation column; points pass 1 to include it.
Vector3 Transform::TransformVector(const Vector3& v) const { return Vector3(localToWorldMatrix() * Vector4(v, 0.f)); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  return Vector3(worldToLocalMatrix() * Vector4(v, 0.f));
}

Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }
Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }

// In Self space the delta is turned by the world rotation but not scaled: a transform turned 90
// degrees about z moves along world y for a delta of (1,0,0).
void Transform::Translate(const Vector3& delta, Space space) {
  if (space == Space::World)
    SetPosition(position() + delta);
  else
    SetPosition(position() + TransformDirection(delta));
}

// Self multiplies on the right, turning about the transform's own axes; otherwise the turn goes on
// the left of the world rotation, about the world's axes.
void Transform::Rotate(const Vector3& euler, Space space) {
  Quaternion q = math::Euler(euler);
  if (space == Space::Self)
    SetLocalRotation(localRotationValue * q);
  else
    SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
  // glm expects radians and a unit axis, hence the conversion; the axis must not be zero, as it
  // has no direction to normalize.
  Quaternion q = glm::angleAxis(degrees * math::Deg2Rad, glm::normalize(axis));
  if (space == Space::Self)
    SetLocalRotation(localRotationValue * q);
  else
    SetRotation(q * rotation());
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  EngineCore::Get().Reparent(this, newParent, worldPositionStays);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parentTransform) t = t->parentTransform;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
  return children[index];
}

// Takes one name per pass and goes down a level: "arm/hand" looks for "arm" among the children,
// then "hand" under it. The first child with a matching name is taken with no way back, so a
// second "arm" holding the "hand" is not tried. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : t->children)
      if (c->gameObject()->name == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    t = next;
    if (slash == std::string_view::npos) break;
    path = path.substr(slash + 1);
  }
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
  // Starts at the transform itself, so it counts as its own child; a null argument gives false.
  for (const Transform* t = this; t; t = t->parentTransform)
    if (t == other) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  // Roots have no parent list, so their place comes from the scene's roots; 0 also stands for an
  // object without a scene or not listed there.
  if (!parentTransform) {
    GameObject* go = gameObject();
    SceneData* s = EngineCore::Get().SceneOf(go);
    if (!s) return 0;
    auto it = std::find(s->roots.begin(), s->roots.end(), go);
    return it == s->roots.end() ? 0 : static_cast<int>(it - s->roots.begin());
  }
  auto& sib = parentTransform->children;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  EngineCore::Get().HierarchyChanged();
  auto move = [&](auto& list, auto* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the erase, so the index is the final place: moving A to 2 in [A,B,C] leaves
    // [B,C], and inserting at 2 gives [B,C,A].
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
  };
  if (parentTransform) {
    move(parentTransform->children, this);
  } else if (SceneData* s = EngineCore::Get().SceneOf(gameObject())) {
    move(s->roots, gameObject());
  }
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
// Far beyond a real list size; the clamp in SetSiblingIndex turns it into the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::DetachChildren() {
  // Loops over a copy, because reparenting a child changes the list it is leaving.
  auto kids = children;
  for (Transform* c : kids) c->SetParent(nullptr, true);
}

// Both sides of each link must move to the new transform: the children's parent pointers and the
// parent's entry for the old one. That entry is replaced in place, which keeps the sibling index.
// The old transform ends up without links, so it no longer reaches the hierarchy. OnPoseChanged is
// not called here.
void Transform::TakeOver(Transform& old) {
  localPositionValue = old.localPositionValue;
  localRotationValue = old.localRotationValue;
  localScaleValue = old.localScaleValue;
  parentTransform = old.parentTransform;
  children = old.children;
  for (Transform* c : children) c->parentTransform = this;
  if (parentTransform) std::replace(parentTransform->children.begin(), parentTransform->children.end(), &old, this);
  old.parentTransform = nullptr;
  old.children.clear();
}

}  // namespace engine
