/*
 * Keeps a number within a range and mirrors it in the anchors of the fill and handle rects.
 * Presses and drags become a fraction along the track and then a value; they and the setters end
 * in Set, which clamps, compares, stores, moves the visuals and only then notifies. Enabling
 * refreshes the visuals without notifying.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

float Slider::ClampValue(float v) const {
  // Ordering the bounds first lets minValue exceed maxValue; std::clamp requires lo <= hi.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::nearbyint(v) : v;  // halves to even, as the game rounds
}

float Slider::value() const { return ClampValue(valueField); }
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  // Equal bounds would divide by zero below.
  if (maxValue == minValue) return 0;
  // Descending bounds work too: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
  return std::clamp((value() - minValue) / (maxValue - minValue), 0.f, 1.f);
}
void Slider::SetNormalizedValue(float v) { SetValue(minValue + (maxValue - minValue) * std::clamp(v, 0.f, 1.f)); }

void Slider::Set(float v, bool notify) {
  const float nv = ClampValue(v);
  // An unchanged value ends here, so a handler that sets the same value again does not recurse.
  if (nv == valueField) return;
  valueField = nv;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(nv);
}

void Slider::UpdateVisuals() {
  const int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const float n = normalizedValue();
  if (RectTransform* f = fillRect.get()) {
    Vector2 mn(0, 0), mx(1, 1);
    // With n at 0.25 the fill spans 0.75 to 1 when reversed, and 0 to 0.25 otherwise.
    if (reversed)
      mn[axis] = 1 - n;
    else
      mx[axis] = n;
    f->SetAnchorMin(mn);
    f->SetAnchorMax(mx);
  }
  if (RectTransform* h = handleRect.get()) {
    Vector2 mn(0, 0), mx(1, 1);
    // Equal anchors pin the handle to one point on this axis: n of 0.3 puts it at 0.7 when
    // reversed.
    mn[axis] = mx[axis] = reversed ? 1 - n : n;
    h->SetAnchorMin(mn);
    h->SetAnchorMax(mx);
  }
}

void Slider::UpdateFromPointer(Vector2 screen) {
  // Along the rect the handle moves in (the handle's parent), else the slider's own.
  RectTransform* area = handleRect ? dynamic_cast<RectTransform*>(handleRect->parent()) : nullptr;
  if (!area && fillRect) area = dynamic_cast<RectTransform*>(fillRect->parent());
  if (!area) area = dynamic_cast<RectTransform*>(gameObject()->transform());
  if (!area) return;
  Vector2 local;
  if (!Affine2D::World(*area).InverseApply(screen, local)) return;
  const Rect r = area->rect();
  const int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  const float size = axis == 0 ? r.width : r.height;
  if (size <= 0) return;
  // A press 30 units into a 200 wide area gives 0.15, or 0.85 for RightToLeft; SetNormalizedValue
  // clamps positions beyond the ends.
  float n = ((axis == 0 ? local.x - r.xMin() : local.y - r.yMin())) / size;
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (!IsInteractable() || e.button != PointerEventData::InputButton::Left) return;
  UpdateFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (!IsInteractable() || e.button != PointerEventData::InputButton::Left) return;
  UpdateFromPointer(e.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnEnable() { UpdateVisuals(); }

}  // namespace engine
