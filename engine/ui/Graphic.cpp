/*
 * Links a graphic to its object's rectangle and canvas, gives the default hit test, and adds a
 * RectTransform on attachment when the object has a plain transform.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
  return gameObject() ? dynamic_cast<RectTransform*>(gameObject()->transform()) : nullptr;
}

Canvas* Graphic::canvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

// Points on the edges count as inside.
bool Graphic::HitLocal(Vector2 p, const Rect& r) const {
  return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

void Graphic::OnAttached() {
  if (!dynamic_cast<RectTransform*>(gameObject()->transform())) gameObject()->AddComponent<RectTransform>();
}

}  // namespace engine
