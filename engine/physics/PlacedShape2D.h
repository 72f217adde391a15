#pragma once
// A shape with a pose applied: Box2D shapes with the scale baked in, their transform and bounds.
// Placing costs a hull computation per piece, so the trigger world keeps these between steps.
#include <box2d/box2d.h>
#include <glm/vec2.hpp>

#include <vector>

namespace engine {

struct Bounds2D {
  glm::vec2 min{0.0f, 0.0f};
  glm::vec2 max{0.0f, 0.0f};
  bool Overlaps(const Bounds2D& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
};

class PlacedShape2D {
 public:
  PlacedShape2D() = default;

  bool Empty() const { return polygons.empty() && !hasCircle; }
  // The shape's bounds, widened by the float error of its coordinates.
  const Bounds2D& Bounds() const { return bounds; }
  bool Contains(glm::vec2 point) const;
  bool Overlaps(const PlacedShape2D& other) const;

 private:
  friend class Shape2D;
  void Finish();
  template <class F>
  void ForEachShape(F&& f) const;

  b2Transform transform{b2Vec2(0.0f, 0.0f), b2Rot(0.0f)};
  std::vector<b2PolygonShape> polygons;
  b2CircleShape circle;
  bool hasCircle = false;
  Bounds2D bounds;
};

}  // namespace engine
