#include "engine/physics/PlacedShape2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

template <class F>
void PlacedShape2D::ForEachShape(F&& f) const {
  for (const b2PolygonShape& p : polygons) f(static_cast<const b2Shape&>(p));
  if (hasCircle) f(static_cast<const b2Shape&>(circle));
}

namespace {
// The float error of coordinates as large as those of the bounds: 16 units in the last place of
// the largest (about 0.004 at 2,000 px), with a floor near the origin.
float CoordinateError(const Bounds2D& b) {
  const float largest = std::max({1.0f, std::abs(b.min.x), std::abs(b.min.y), std::abs(b.max.x), std::abs(b.max.y)});
  return 16.0f * std::numeric_limits<float>::epsilon() * largest;
}
}  // namespace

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
  // Widened by the coordinates' error, so shapes that touch within it still meet in the bounds.
  if (!first) {
    const float e = CoordinateError(bounds);
    bounds.min -= glm::vec2(e, e);
    bounds.max += glm::vec2(e, e);
  }
}

bool PlacedShape2D::Contains(glm::vec2 point) const {
  if (Empty()) return false;
  if (point.x < bounds.min.x || point.x > bounds.max.x || point.y < bounds.min.y || point.y > bounds.max.y)
    return false;
  bool inside = false;
  ForEachShape([&](const b2Shape& s) { inside = inside || s.TestPoint(transform, {point.x, point.y}); });
  return inside;
}

namespace {
// Exact tests on the convex pieces, in world units. Box2D's b2TestOverlap decides by a GJK
// distance against a fixed tolerance made for shapes about a metre across; at screen-pixel sizes
// its rounding misses boxes that share an edge line or hold one another. Touching counts, within
// `tol`: the float error of the coordinates, so edges that meet off the pixel grid or after a turn
// still touch.
struct WorldPolygon {
  b2Vec2 vertices[b2_maxPolygonVertices];
  b2Vec2 normals[b2_maxPolygonVertices];
  int count = 0;
};

WorldPolygon ToWorld(const b2PolygonShape& p, const b2Transform& xf) {
  WorldPolygon w;
  w.count = p.m_count;
  for (int i = 0; i < p.m_count; ++i) {
    w.vertices[i] = b2Mul(xf, p.m_vertices[i]);
    w.normals[i] = b2Mul(xf.q, p.m_normals[i]);
  }
  return w;
}

// Whether some edge normal of `a` separates the two (b lies wholly beyond one of a's edges).
bool SeparatedByEdgeOf(const WorldPolygon& a, const WorldPolygon& b, float tol) {
  for (int i = 0; i < a.count; ++i) {
    float nearest = b2Dot(a.normals[i], b.vertices[0] - a.vertices[i]);
    for (int j = 1; j < b.count; ++j) nearest = std::min(nearest, b2Dot(a.normals[i], b.vertices[j] - a.vertices[i]));
    if (nearest > tol) return true;
  }
  return false;
}

float DistanceToSegment(b2Vec2 p, b2Vec2 a, b2Vec2 b) {
  const b2Vec2 ab = b - a;
  const float len2 = b2Dot(ab, ab);
  const float t = len2 > 0.0f ? std::clamp(b2Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return b2Distance(p, a + t * ab);
}

bool PolygonMeetsCircle(const WorldPolygon& poly, b2Vec2 center, float radius, float tol) {
  bool inside = true;
  float nearest = b2_maxFloat;
  for (int i = 0; i < poly.count; ++i) {
    if (b2Dot(poly.normals[i], center - poly.vertices[i]) > tol) inside = false;
    nearest = std::min(nearest, DistanceToSegment(center, poly.vertices[i], poly.vertices[(i + 1) % poly.count]));
  }
  return inside || nearest <= radius + tol;
}

bool PiecesOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb, float tol) {
  const bool aCircle = a.GetType() == b2Shape::e_circle, bCircle = b.GetType() == b2Shape::e_circle;
  if (aCircle && bCircle) {
    const auto& ca = static_cast<const b2CircleShape&>(a);
    const auto& cb = static_cast<const b2CircleShape&>(b);
    return b2Distance(b2Mul(xa, ca.m_p), b2Mul(xb, cb.m_p)) <= ca.m_radius + cb.m_radius + tol;
  }
  if (aCircle || bCircle) {
    const auto& circle = static_cast<const b2CircleShape&>(aCircle ? a : b);
    const auto& poly = static_cast<const b2PolygonShape&>(aCircle ? b : a);
    return PolygonMeetsCircle(ToWorld(poly, aCircle ? xb : xa), b2Mul(aCircle ? xa : xb, circle.m_p), circle.m_radius,
                              tol);
  }
  const WorldPolygon pa = ToWorld(static_cast<const b2PolygonShape&>(a), xa);
  const WorldPolygon pb = ToWorld(static_cast<const b2PolygonShape&>(b), xb);
  return !SeparatedByEdgeOf(pa, pb, tol) && !SeparatedByEdgeOf(pb, pa, tol);
}
}  // namespace

bool PlacedShape2D::Overlaps(const PlacedShape2D& other) const {
  if (Empty() || other.Empty()) return false;
  if (!bounds.Overlaps(other.bounds)) return false;  // both widened by their coordinates' error
  const float tol = std::max(CoordinateError(bounds), CoordinateError(other.bounds));
  bool hit = false;
  ForEachShape([&](const b2Shape& a) {
    other.ForEachShape([&](const b2Shape& b) { hit = hit || PiecesOverlap(a, transform, b, other.transform, tol); });
  });
  return hit;
}

}  // namespace engine
