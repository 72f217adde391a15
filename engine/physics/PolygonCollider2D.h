#pragma once
// A simple polygon (convex or not) in local space, moved by the collider's offset.
// A polygon that cannot be used (fewer than 3 points, no area, crossing edges) is empty.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
  ENGINE_COMPONENT(PolygonCollider2D, Collider2D)

 public:
  PolygonCollider2D() = default;
  PolygonCollider2D(const PolygonCollider2D& o) : Collider2D(o), pointList(o.pointList) {}

  const std::vector<Vector2>& points() const { return pointList; }
  void SetPoints(std::vector<Vector2> p) {
    pointList = std::move(p);
    ShapeChanged();
    cachedVersion = 0;
  }
  Shape2D LocalShape() const override;

 private:
  std::vector<Vector2> pointList{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  // Splitting a polygon is the costly part: keep the last result.
  mutable Shape2D cached;
  mutable std::uint64_t cachedVersion = 0;
};

}  // namespace engine
