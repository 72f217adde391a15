/*
 * Scrolls by changing the content's anchored position, with view and content bounds compared in
 * the viewport's local space. A drag records where pointer and content started, and each drag
 * event places the content from those two points and measures its velocity. Once the drag ends,
 * LateUpdate carries that velocity on or springs the content back to an edge. The bounds are a
 * cache, so UpdateBounds has to run after a move and before CalculateOffset or the normalized
 * positions use them.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/EngineCore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Affine2D.h"

namespace engine {
namespace {

// Resistance past an edge, growing ever more slowly and staying below viewSize: 100 units over in
// a 200 unit view give about 43. The sign of the input is kept.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

// The well-known critically damped spring.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  // The floor keeps the division below finite when elasticity is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // A step that would pass the target lands on it and ends with zero speed, so the spring does not
  // swing past the edge.
  if ((target - current > 0) == (output > target)) {
    output = target;
    speed = dt > 0 ? (output - target) / dt : 0;
  }
  return output;
}

}  // namespace

// The result is null when no viewport is set and the object's own transform is not a
// RectTransform, so callers check it.
RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return dynamic_cast<RectTransform*>(gameObject()->transform());
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = ViewRect();
  RectTransform* c = content.get();
  if (!view || !c) return;
  const Rect vr = view->rect();
  viewBounds = {vr.min(), vr.max()};
  // The content's corners seen from the viewport.
  const Affine2D toView = Affine2D::World(*view).Inverse() * Affine2D::World(*c);
  const Rect cr = c->rect();
  const Vector2 corners[4] = {toView.Apply({cr.xMin(), cr.yMin()}), toView.Apply({cr.xMin(), cr.yMax()}),
                              toView.Apply({cr.xMax(), cr.yMax()}), toView.Apply({cr.xMax(), cr.yMin()})};
  // Taking the extremes of all four corners gives an upright box even when the content is rotated
  // against the view.
  Bounds b{corners[0], corners[0]};
  for (const Vector2& p : corners) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  // A content smaller than the view counts as the view's size, placed by its pivot.
  const Vector2 excess = viewBounds.size() - b.size();
  const Vector2 pivot = c->pivot();
  for (int a = 0; a < 2; ++a)
    if (excess[a] > 0) {
      // With the pivot at the top (1), content 100 high in a 300 high view grows by 200 downwards
      // only, so it rests against the top edge.
      b.min[a] -= excess[a] * pivot[a];
      b.max[a] += excess[a] * (1 - pivot[a]);
    }
  contentBounds = b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset(0, 0);
  if (movementType == MovementType::Unrestricted) return offset;
  const bool axes[2] = {horizontal, vertical};
  for (int a = 0; a < 2; ++a) {
    if (!axes[a]) continue;
    const float mn = contentBounds.min[a] + delta[a], mx = contentBounds.max[a] + delta[a];
    const float maxOffset = viewBounds.max[a] - mx, minOffset = viewBounds.min[a] - mn;
    // The offset is the move that closes a gap at an edge once delta is applied. With a view from
    // 0 to 300, content from 20 to 620 leaves a gap at the low end and gives -20; content from
    // -320 to 280 gives 20. The low end is tested first and wins if both ends have gaps.
    if (minOffset < -0.001f)
      offset[a] = minOffset;
    else if (maxOffset > 0.001f)
      offset[a] = maxOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  const Vector2 now = c->anchoredPosition();
  // A locked axis keeps its present value, so neither drag nor glide moves it.
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position == now) return;
  c->SetAnchoredPosition(position);
  UpdateBounds();
  NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
  RectTransform* c = content.get();
  if (!c) return;
  const Vector2 p = c->anchoredPosition();
  if (hasNotified && p == lastNotifiedPosition) return;
  // The first call only records a starting position. The new position is stored before the event
  // is raised, so a handler that moves the content again compares against the current one.
  const bool first = !hasNotified;
  hasNotified = true;
  lastNotifiedPosition = p;
  if (!first) onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::PointerToView(Vector2 screen, Vector2& local) const {
  RectTransform* view = ViewRect();
  return view && Affine2D::World(*view).InverseApply(screen, local);
}

float ScrollRect::NormalizedAxis(int axis) const {
  // Bounds are refreshed on every read because other code may have moved the content since.
  const_cast<ScrollRect*>(this)->UpdateBounds();
  const float contentSize = contentBounds.size()[axis], viewSize = viewBounds.size()[axis];
  if (contentSize <= viewSize || std::fabs(contentSize - viewSize) < 1e-4f)
    return viewBounds.min[axis] > contentBounds.min[axis] ? 1.f : 0.f;
  // With a view from 0 to 300 and content from -150 to 450, 150 of the 300 hidden units lie below,
  // giving 0.5.
  return (viewBounds.min[axis] - contentBounds.min[axis]) / (contentSize - viewSize);
}

Vector2 ScrollRect::normalizedPosition() const { return {NormalizedAxis(0), NormalizedAxis(1)}; }

// Each axis is moved and reported separately, so one call can raise onValueChanged twice.
void ScrollRect::SetNormalizedPosition(Vector2 v) {
  SetNormalizedAxis(v.x, 0);
  SetNormalizedAxis(v.y, 1);
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  const float hidden = contentBounds.size()[axis] - viewBounds.size()[axis];
  // Inverse of NormalizedAxis: 0.5 with 300 hidden units and a view starting at 0 puts the
  // content's low edge at -150. The value is not limited to 0..1 here.
  const float wantMin = viewBounds.min[axis] - value * hidden;
  Vector2 p = c->anchoredPosition();
  const float np = p[axis] + wantMin - contentBounds.min[axis];
  if (std::fabs(np - p[axis]) > 0.01f) {
    p[axis] = np;
    c->SetAnchoredPosition(p);
    velocityValue[axis] = 0;
    UpdateBounds();
    NotifyIfMoved();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  velocityValue = {0, 0};  // a touch stops the glide
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
  UpdateBounds();
  if (!PointerToView(e.position, pointerStartLocal)) return;
  contentStartPosition = content->anchoredPosition();
  isDragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!isDragging || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
  Vector2 local;
  if (!PointerToView(e.position, local)) return;
  UpdateBounds();
  const Vector2 before = content->anchoredPosition();
  // Measured from the start of the drag rather than added up per event, so resistance or clamping
  // in one event does not build up in the next.
  Vector2 position = contentStartPosition + (local - pointerStartLocal);
  const Vector2 offset = CalculateOffset(position - before);
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The offset has already put the content back at the edge; subtracting the damped part lets it
    // stretch past by less than the pointer moved.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds.size().y);
  }
  SetContentAnchoredPosition(position);
  // Velocity of this drag frame, in double so that exact steps give exact speeds.
  const double dtNs = static_cast<double>(EngineCore::Get().Clock().UnscaledDeltaNs());
  // The move actually made is measured, after edges and locked axes have had their effect: 12
  // units in 16 ms give 750 units per second.
  const Vector2 moved = content->anchoredPosition() - before;
  if (dtNs > 0)
    velocityValue = Vector2(static_cast<float>(static_cast<double>(moved.x) * 1e9 / dtNs),
                            static_cast<float>(static_cast<double>(moved.y) * 1e9 / dtNs));
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  // The velocity is left in place for LateUpdate to glide on.
  isDragging = false;
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  NotifyIfMoved();  // moved by other code since
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = CalculateOffset({0, 0});
  if (isDragging || (offset == Vector2(0, 0) && velocityValue == Vector2(0, 0))) return;
  Vector2 position = c->anchoredPosition();
  for (int a = 0; a < 2; ++a) {
    if (movementType == MovementType::Elastic && offset[a] != 0) {
      float speed = velocityValue[a];
      position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
      if (std::fabs(speed) < 1) speed = 0;
      velocityValue[a] = speed;
    } else if (inertia) {
      // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a speed of
      // 1000 is 135 after one second.
      velocityValue[a] *= std::pow(decelerationRate, dt);
      if (std::fabs(velocityValue[a]) < 1) velocityValue[a] = 0;
      position[a] += velocityValue[a] * dt;
    } else {
      velocityValue[a] = 0;
    }
  }
  if (movementType == MovementType::Clamped) {
    UpdateBounds();
    // The glided position is not applied yet, so its distance from the current one is passed as
    // the delta and the result is pulled back to the edge before the content moves.
    position += CalculateOffset(position - c->anchoredPosition());
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
  UpdateBounds();
  if (RectTransform* c = content.get()) {
    // Taking the present position as already notified keeps enabling from raising an event.
    lastNotifiedPosition = c->anchoredPosition();
    hasNotified = true;
  }
}

void ScrollRect::OnDisable() {
  // Later drag events are ignored until a new drag begins.
  isDragging = false;
  velocityValue = {0, 0};
}

}  // namespace engine
