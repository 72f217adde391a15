#include "engine/physics/PlacedShape2D.h"

#include <algorithm>

namespace engine {

template <class F>
void PlacedShape2D::ForEachShape(F&& f) const {
  for (const b2PolygonShape& p : polygons) f(static_cast<const b2Shape&>(p));
  if (hasCircle) f(static_cast<const b2Shape&>(circle));
}

void PlacedShape2D::Finish() {
  bool first = true;
  ForEachShape([&](const b2Shape& s) {
    b2AABB box;
    s.ComputeAABB(&box, transform, 0);
    const Bounds2D b{{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
    if (first) {
      bounds = b;
      first = false;
    } else {
      bounds.min = {std::min(bounds.min.x, b.min.x), std::min(bounds.min.y, b.min.y)};
      bounds.max = {std::max(bounds.max.x, b.max.x), std::max(bounds.max.y, b.max.y)};
    }
  });
}

bool PlacedShape2D::Contains(glm::vec2 point) const {
  if (Empty()) return false;
  if (point.x < bounds.min.x || point.x > bounds.max.x || point.y < bounds.min.y || point.y > bounds.max.y)
    return false;
  bool inside = false;
  ForEachShape([&](const b2Shape& s) { inside = inside || s.TestPoint(transform, {point.x, point.y}); });
  return inside;
}

bool PlacedShape2D::Overlaps(const PlacedShape2D& other) const {
  if (Empty() || other.Empty() || !bounds.Overlaps(other.bounds)) return false;
  bool hit = false;
  ForEachShape([&](const b2Shape& a) {
    other.ForEachShape([&](const b2Shape& b) { hit = hit || b2TestOverlap(&a, 0, &b, 0, transform, other.transform); });
  });
  return hit;
}

}  // namespace engine
