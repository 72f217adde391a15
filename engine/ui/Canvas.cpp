/*
 * Keeps a list of the existing canvases and fits root canvases outside world space to the screen.
 * OnAttached provides the RectTransform that UpdateRootLayout needs; without one the layout does
 * nothing. Awake and OnEnable both run the layout, which reads the screen size afresh.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
std::vector<Canvas*>& Registry() {
  static auto* all = new std::vector<Canvas*>();  // outlives every canvas, templates included
  return *all;
}
}  // namespace

Canvas::Canvas() { Registry().push_back(this); }
Canvas::Canvas(const Canvas& o)
    : Behaviour(o),
      renderMode(o.renderMode),
      sortingOrder(o.sortingOrder),
      overrideSorting(o.overrideSorting),
      worldCamera(o.worldCamera) {
  // A copied canvas has to register itself too, or All() would not list it.
  Registry().push_back(this);
}
Canvas::~Canvas() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}
// This is the live list: creating or destroying a canvas while looping over it can invalidate the
// iterators.
const std::vector<Canvas*>& Canvas::All() { return Registry(); }

float Canvas::ScreenScaleFactor() { return static_cast<float>(Screen::height()) / kReferenceHeight; }

bool Canvas::isRootCanvas() const {
  // Starts at the parent so that the canvas does not find itself.
  GameObject* p = gameObject()->ParentObject();
  return !p || !p->GetComponentInParent<Canvas>();
}

float Canvas::scaleFactor() const { return ScreenScaleFactor(); }

Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  // A nested canvas with overrideSorting ends the climb and is returned as the root, though
  // isRootCanvas is false for it.
  while (!c->isRootCanvas() && !c->overrideSorting) {
    GameObject* p = c->gameObject()->ParentObject();
    Canvas* up = p ? p->GetComponentInParent<Canvas>() : nullptr;
    if (!up) break;
    c = up;
  }
  return const_cast<Canvas*>(c);
}

void Canvas::UpdateRootLayout() {
  if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt) return;
  const float s = ScreenScaleFactor();
  const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  // The local scale undoes this division: with s = 2, a 1080 by 1920 screen gives a 540 by 960
  // rectangle that still covers the screen.
  const Vector2 size = screen / s;
  // Writes only on a difference, so an unchanged screen does not make the children follow again.
  if (rt->anchorMinValue != Vector2(0, 0) || rt->anchorMaxValue != Vector2(0, 0) || rt->sizeDeltaValue != size ||
      rt->pivotValue != Vector2(0.5f, 0.5f) || rt->localScale() != Vector3(s, s, s) ||
      rt->anchoredPositionValue != screen * 0.5f || rt->localRotation() != math::Identity()) {
    rt->anchorMinValue = rt->anchorMaxValue = Vector2(0, 0);
    rt->pivotValue = Vector2(0.5f, 0.5f);
    rt->sizeDeltaValue = size;
    rt->anchoredPositionValue = screen * 0.5f;
    rt->localScaleValue = Vector3(s, s, s);
    rt->localRotationValue = math::Identity();
    rt->localPositionValue = Vector3(screen * 0.5f, 0);
    rt->ChildrenFollow();
  }
}

void Canvas::OnAttached() {
  // A canvas needs a rectangle; adding one replaces the plain transform.
  if (!dynamic_cast<RectTransform*>(gameObject()->transform())) gameObject()->AddComponent<RectTransform>();
}

void Canvas::Awake() { UpdateRootLayout(); }
void Canvas::OnEnable() { UpdateRootLayout(); }

}  // namespace engine
