#pragma once
// A scroll view: dragging moves `content` inside `viewport` (its own rect when none) along the
// allowed axes, with elastic or clamped edges; after the release the content glides on
// (inertia) and decelerates. onValueChanged is raised synchronously at every move of the content
// by a drag, inertia, elasticity or code (normalizedPosition). `velocity` (content units per
// second) is the content's displacement in the last drag frame over that frame's
// unscaledDeltaTime; it stays as it is until the late-update step of the release frame.
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  ENGINE_COMPONENT(ScrollRect, Behaviour)

 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  using ScrollRectEvent = UiEvent<Vector2>;

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept per second
  ScrollRectEvent onValueChanged;

  Vector2 velocity() const { return velocityValue; }
  void SetVelocity(Vector2 v) { velocityValue = v; }
  void StopMovement() { velocityValue = {0, 0}; }
  bool dragging() const { return isDragging; }

  // 0 = left / bottom edge of the content in view, 1 = right / top.
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 v);
  float horizontalNormalizedPosition() const { return NormalizedAxis(0); }
  float verticalNormalizedPosition() const { return NormalizedAxis(1); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(v, 1); }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vector2 min{0, 0}, max{0, 0};
    Vector2 size() const { return max - min; }
  };
  RectTransform* ViewRect() const;
  // Both in the viewport's local space; the content's grown to the view's size when smaller.
  void UpdateBounds();
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  bool PointerToView(Vector2 screen, Vector2& local) const;
  float NormalizedAxis(int axis) const;
  void SetNormalizedAxis(float value, int axis);
  void NotifyIfMoved();

  Vector2 velocityValue{0, 0};
  bool isDragging = false;
  Vector2 pointerStartLocal{0, 0};
  Vector2 contentStartPosition{0, 0};
  Bounds viewBounds, contentBounds;
  Vector2 lastNotifiedPosition{0, 0};
  bool hasNotified = false;
};

}  // namespace engine
