#pragma once
// A transform laid out against its parent's rectangle: anchors in the parent's normalized space,
// a pivot, and an offset and size relative to the anchors. localPosition is kept in step with
// the layout, because the engine's world-pose math reads it.
#include <array>

#include "engine/core/Transform.h"
#include "engine/render/Rect.h"

namespace engine {

class RectTransform : public Transform {
  ENGINE_COMPONENT(RectTransform, Transform)

 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  RectTransform() = default;
  RectTransform(const RectTransform&) = default;

  Vector2 anchorMin() const { return anchorMinValue; }
  Vector2 anchorMax() const { return anchorMaxValue; }
  Vector2 pivot() const { return pivotValue; }
  Vector2 anchoredPosition() const { return anchoredPositionValue; }
  Vector2 sizeDelta() const { return sizeDeltaValue; }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  // Keeps the anchored position: the rectangle moves around it.
  void SetPivot(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);
  // Offsets of the rectangle's corners from the anchors' corners.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // The rectangle in local space (the pivot at the origin), computed from the parent now.
  Rect rect() const;
  // The same, given the parent's rectangle (for walks that already know it).
  Rect RectIn(const Rect& parentRect) const {
    Vector2 size = parentRect.size() * (anchorMaxValue - anchorMinValue) + sizeDeltaValue;
    return Rect(-pivotValue * size, size);
  }
  // World corners: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  std::array<Vector3, 4> GetLocalCorners() const;
  // Makes the rectangle this size along the axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Whether a screen point (= world point) lies in the rectangle, using its full pose.
  bool ContainsWorldPoint(Vector2 world) const;

 protected:
  void OnPoseChanged() override;
  void OnParentChanged() override;
  void TakeOver(Transform& old) override;

 private:
  friend class Canvas;
  // The parent's rectangle in the parent's local space (empty at the origin without one).
  Rect ParentRect() const;
  Vector2 AnchorReference() const;
  // Recomputes localPosition from the layout, then lets children follow.
  void ApplyLayout();
  void ChildrenFollow();

  Vector2 anchorMinValue{0.5f, 0.5f};
  Vector2 anchorMaxValue{0.5f, 0.5f};
  Vector2 pivotValue{0.5f, 0.5f};
  Vector2 anchoredPositionValue{0, 0};
  Vector2 sizeDeltaValue{100, 100};
  bool applying = false;
};

}  // namespace engine
