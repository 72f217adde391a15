/*
 * Keeps two descriptions of one place in step: the layout values, and the localPosition that world
 * poses are built from. The layout setters end in ApplyLayout, which derives localPosition from
 * the anchors and then has the child RectTransforms do the same, down the tree. A localPosition
 * set directly goes the other way, through OnPoseChanged, which rewrites the anchored position and
 * leaves anchors and size alone.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

Rect RectTransform::ParentRect() const {
  if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
  return Rect(0, 0, 0, 0);
}

Rect RectTransform::rect() const {
  // Anchors at one point: the size is the size delta, and the parents need not be asked.
  Vector2 size = sizeDeltaValue;
  // Anchors 0 and 1 under a parent 400 wide, with a size delta of -20, give a width of 380.
  if (anchorMaxValue != anchorMinValue) size += ParentRect().size() * (anchorMaxValue - anchorMinValue);
  return Rect(-pivotValue * size, size);
}

Vector2 RectTransform::AnchorReference() const {
  Rect pr = ParentRect();
  Vector2 aMin = pr.position() + pr.size() * anchorMinValue;
  Vector2 aMax = pr.position() + pr.size() * anchorMaxValue;
  // The pivot picks the point between the anchors: under a parent spanning -200 to 200, anchors
  // 0.5 and 1 with pivot 0.25 give 50.
  return aMin + (aMax - aMin) * pivotValue;
}

void RectTransform::ApplyLayout() {
  Vector2 p = AnchorReference() + anchoredPositionValue;
  localPositionValue.x = p.x;
  localPositionValue.y = p.y;
  ChildrenFollow();
}

// Child positions depend on this rectangle's size and pivot, so a change has to reach them. The
// walk stops at a child that is not a RectTransform.
void RectTransform::ChildrenFollow() {
  for (Transform* c : Children())
    if (auto* rt = dynamic_cast<RectTransform*>(c)) rt->ApplyLayout();
}

void RectTransform::OnPoseChanged() {
  // localPosition was set directly: the anchored position follows it.
  Vector2 ref = AnchorReference();
  anchoredPositionValue = Vector2(localPositionValue.x, localPositionValue.y) - ref;
}

void RectTransform::OnParentChanged() {
  // After a move that kept the world pose, OnPoseChanged has already matched the anchored
  // position to the new parent and this changes nothing; otherwise the layout is kept.
  ApplyLayout();
}

void RectTransform::TakeOver(Transform& old) {
  Transform::TakeOver(old);
  OnPoseChanged();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  anchorMinValue = v;
  ApplyLayout();
}
void RectTransform::SetAnchorMax(Vector2 v) {
  anchorMaxValue = v;
  ApplyLayout();
}
void RectTransform::SetPivot(Vector2 v) {
  pivotValue = v;
  ApplyLayout();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  anchoredPositionValue = v;
  ApplyLayout();
}
void RectTransform::SetSizeDelta(Vector2 v) {
  sizeDeltaValue = v;
  ApplyLayout();
}

Vector2 RectTransform::offsetMin() const { return anchoredPositionValue - sizeDeltaValue * pivotValue; }
Vector2 RectTransform::offsetMax() const {
  return anchoredPositionValue + sizeDeltaValue * (Vector2(1, 1) - pivotValue);
}
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 change = v - offsetMin();
  sizeDeltaValue -= change;
  // Shifting by the pivot's share keeps the opposite corner still: with size 100, pivot 0.5 and
  // position 0, moving the minimum from -50 to -30 gives size 80 and position 10, and the maximum
  // stays at 50.
  anchoredPositionValue += change * (Vector2(1, 1) - pivotValue);
  ApplyLayout();
}
void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 change = v - offsetMax();
  sizeDeltaValue += change;
  anchoredPositionValue += change * pivotValue;
  ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Rect pr = ParentRect();
  float parentSize = i == 0 ? pr.width : pr.height;
  // The anchors already supply part of the size: 300 wanted across half of a 400 wide parent
  // leaves a delta of 100.
  sizeDeltaValue[i] = size - parentSize * (anchorMaxValue[i] - anchorMinValue[i]);
  ApplyLayout();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
          Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto c = GetLocalCorners();
  Matrix4x4 m = localToWorldMatrix();
  for (auto& v : c) v = Vector3(m * Vector4(v, 1.f));
  return c;
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
  Vector3 local = InverseTransformPoint(Vector3(world, 0));
  Rect r = rect();
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace engine
