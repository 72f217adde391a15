#pragma once
// A collider's shape in its object's local space: a box, a circle or a polygon.
// Scale is baked into the vertices when the shape is placed (PlacedShape2D); rotation and position
// go into Box2D's transform. A circle's radius scales by the larger axis of the scale, as in the
// engines this one follows, while its offset scales per axis.
#include <glm/vec2.hpp>

#include <vector>

#include "engine/physics/Pose2D.h"

namespace engine {

class PlacedShape2D;

enum class ShapeKind { Empty, Box, Circle, Polygon };

class Shape2D {
 public:
  Shape2D() = default;  // empty: contains and overlaps nothing

  static Shape2D Box(glm::vec2 offset, glm::vec2 size);
  static Shape2D Circle(glm::vec2 offset, float radius);
  // A simple polygon, either winding, convex or not. Box2D takes at most 8 vertices per convex
  // piece, so a concave polygon or one with more vertices is split into triangles. A polygon that
  // cannot be split (fewer than 3 points, no area, self-crossing edges) is refused with a warning
  // and the shape is empty.
  static Shape2D Polygon(std::vector<glm::vec2> points, glm::vec2 offset = {0.0f, 0.0f});

  ShapeKind Kind() const { return kind; }
  glm::vec2 Offset() const { return offset; }
  glm::vec2 Size() const { return size; }
  float Radius() const { return radius; }
  const std::vector<glm::vec2>& Points() const { return points; }
  // Convex pieces (at most 8 vertices each) the polygon was split into, in local space: a fan for
  // a convex polygon, triangles for a concave one.
  const std::vector<std::vector<glm::vec2>>& Pieces() const { return pieces; }

  PlacedShape2D Place(const Pose2D& pose) const;
  bool Contains(const Pose2D& pose, glm::vec2 point) const;
  bool Overlaps(const Pose2D& pose, const Shape2D& other, const Pose2D& otherPose) const;

 private:
  ShapeKind kind = ShapeKind::Empty;
  glm::vec2 offset{0.0f, 0.0f};
  glm::vec2 size{0.0f, 0.0f};
  float radius = 0.0f;
  std::vector<glm::vec2> points;
  std::vector<std::vector<glm::vec2>> pieces;
};

}  // namespace engine
