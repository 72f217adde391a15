/*
 * Builds shapes in local space and turns them into Box2D pieces for a given pose. Polygon cleans,
 * checks and cuts its points once into convex pieces, while Place runs for each pose, baking
 * offset and scale into the vertices and leaving rotation and position to the transform. The
 * cutting helpers need counter-clockwise points, which Polygon arranges before it calls them.
 * Points that fail a check give an empty shape, and a piece that the scale shrinks to almost
 * nothing is left out of the placed result.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/PlacedShape2D.h"

namespace engine {
namespace {

float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum, positive for counter-clockwise points: (0,0), (2,0), (2,1), (0,1) gives 4 * 0.5 =
// 2, the reverse order -2.
float SignedArea(const std::vector<glm::vec2>& p) {
  float a = 0.0f;
  for (size_t i = 0; i < p.size(); ++i) {
    const glm::vec2 u = p[i], v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a * 0.5f;
}

// Only proper crossings count: an end lying on the other segment's line makes one product zero,
// which is no crossing.
bool SegmentsCross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
  const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

bool SelfCrossing(const std::vector<glm::vec2>& p) {
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
    }
  return false;
}

// Needs a, b, c counter-clockwise. The edges count as inside, so a vertex that touches a candidate
// ear blocks it.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon into triangles.
bool Triangulate(const std::vector<glm::vec2>& p, std::vector<std::vector<glm::vec2>>& out) {
  std::vector<size_t> idx(p.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  // Each pass removes one vertex or gives up, so the loop ends.
  while (idx.size() > 3) {
    const size_t n = idx.size();
    bool clipped = false;
    for (size_t i = 0; i < n && !clipped; ++i) {
      const glm::vec2 a = p[idx[(i + n - 1) % n]], b = p[idx[i]], c = p[idx[(i + 1) % n]];
      const float turn = Cross(a, b, c);
      if (turn < 0) continue;
      if (turn > 0) {
        bool empty = true;
        for (size_t k = 0; k < n && empty; ++k) {
          const size_t v = idx[k];
          if (v == idx[(i + n - 1) % n] || v == idx[i] || v == idx[(i + 1) % n]) continue;
          // Another vertex at the same position as a corner would count as inside, so it is
          // compared by value and ignored.
          if (p[v] != a && p[v] != b && p[v] != c && InTriangle(p[v], a, b, c)) empty = false;
        }
        if (!empty) continue;
        out.push_back({a, b, c});
      }
      // A collinear vertex adds nothing; drop it without a triangle.
      idx.erase(idx.begin() + static_cast<long>(i));
      clipped = true;
    }
    if (!clipped) return false;
  }
  const glm::vec2 a = p[idx[0]], b = p[idx[1]], c = p[idx[2]];
  if (Cross(a, b, c) > 0) out.push_back({a, b, c});
  return !out.empty();
}

// Box2D asserts on a hull of fewer than three distinct points, so degenerate pieces are skipped
// before they reach it (a collider scaled to zero, a sliver).
bool UsablePiece(const std::vector<b2Vec2>& v) {
  // The distance at which b2PolygonShape::Set merges points too, so this counts what would be left
  // for its hull.
  constexpr float weld = 0.5f * b2_linearSlop;
  std::vector<b2Vec2> kept;
  for (const b2Vec2& p : v) {
    bool unique = true;
    for (const b2Vec2& k : kept)
      if (b2DistanceSquared(p, k) < weld * weld) unique = false;
    if (unique) kept.push_back(p);
  }
  if (kept.size() < 3) return false;
  float area = 0.0f;
  for (size_t i = 0; i < kept.size(); ++i) area += b2Cross(kept[i], kept[(i + 1) % kept.size()]);
  // A mirroring scale reverses the winding, hence the absolute value.
  return std::abs(area) * 0.5f > b2_linearSlop * b2_linearSlop;
}

b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }

}  // namespace

Shape2D Shape2D::Box(glm::vec2 offset, glm::vec2 size) {
  Shape2D s;
  s.kind = ShapeKind::Box;
  s.offset = offset;
  s.size = size;
  return s;
}

Shape2D Shape2D::Circle(glm::vec2 offset, float radius) {
  Shape2D s;
  s.kind = ShapeKind::Circle;
  s.offset = offset;
  s.radius = radius;
  return s;
}

Shape2D Shape2D::Polygon(std::vector<glm::vec2> pts, glm::vec2 offset) {
  Shape2D s;
  s.offset = offset;
  s.points = pts;
  std::vector<glm::vec2> p;
  for (glm::vec2 v : pts)
    if (p.empty() || v != p.back()) p.push_back(v);
  while (p.size() > 1 && p.front() == p.back()) p.pop_back();
  const float area = p.size() >= 3 ? SignedArea(p) : 0.0f;
  if (p.size() < 3 || area == 0.0f) {
    Log::Warningf("Polygon collider with {} points has no area; it will not collide", pts.size());
    return s;
  }
  // Must come before the convexity test and Triangulate, which both read a negative turn as a
  // reflex corner.
  if (area < 0) std::reverse(p.begin(), p.end());
  if (SelfCrossing(p)) {
    Log::Warningf("Polygon collider with {} points crosses itself; it will not collide", pts.size());
    return s;
  }
  bool convex = true;
  for (size_t i = 0; i < p.size(); ++i)
    if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) convex = false;
  if (convex) {
    // A fan of pieces of at most 8 vertices around the first point.
    constexpr size_t kMax = b2_maxPolygonVertices;
    // Neighbouring pieces share a vertex, so no gap is left: 10 points give 0,1..7 and then
    // 0,7,8,9.
    for (size_t i = 1; i + 1 < p.size(); i += kMax - 2) {
      std::vector<glm::vec2> piece{p[0]};
      for (size_t k = i; k < std::min(p.size(), i + kMax - 1); ++k) piece.push_back(p[k]);
      s.pieces.push_back(std::move(piece));
    }
  } else if (!Triangulate(p, s.pieces)) {
    // Triangulate may have added some triangles before it failed.
    s.pieces.clear();
    Log::Warningf("Polygon collider with {} points could not be split; it will not collide", pts.size());
    return s;
  }
  // Set last, so each refusal above returns kind Empty, though with offset and points filled in.
  s.kind = ShapeKind::Polygon;
  return s;
}

PlacedShape2D Shape2D::Place(const Pose2D& pose) const {
  PlacedShape2D placed;
  placed.transform.Set(ToB2(pose.position), pose.rotation * b2_pi / 180.0f);
  const glm::vec2 scale = pose.scale;
  // Scaled before the transform turns it: offset (2,0) with scale (3,1) is (6,0), and at 90
  // degrees ends up at (0,6) from the position.
  const glm::vec2 center = offset * scale;
  switch (kind) {
    case ShapeKind::Empty: break;
    case ShapeKind::Box: {
      const std::vector<b2Vec2> corners = {
          ToB2(center + glm::vec2(-0.5f, -0.5f) * size * scale), ToB2(center + glm::vec2(0.5f, -0.5f) * size * scale),
          ToB2(center + glm::vec2(0.5f, 0.5f) * size * scale), ToB2(center + glm::vec2(-0.5f, 0.5f) * size * scale)};
      if (!UsablePiece(corners)) break;
      b2PolygonShape box;
      // Half extents must be positive, or the normals SetAsBox writes would point inwards; size 2
      // at scale -3 gives 3.
      box.SetAsBox(std::abs(size.x * scale.x) * 0.5f, std::abs(size.y * scale.y) * 0.5f, ToB2(center), 0.0f);
      box.m_radius = 0.0f;  // exact edges: Box2D's skin would make near misses overlap
      placed.polygons.push_back(box);
      break;
    }
    case ShapeKind::Circle: {
      const float r = radius * std::max(std::abs(scale.x), std::abs(scale.y));
      // Written as a negation so that a NaN radius is refused too.
      if (!(r > 0.0f)) break;
      placed.circle.m_p = ToB2(center);
      placed.circle.m_radius = r;
      placed.hasCircle = true;
      break;
    }
    case ShapeKind::Polygon:
      for (const auto& piece : pieces) {
        std::vector<b2Vec2> v;
        v.reserve(piece.size());
        // Mirrored vertices need no reordering, as Set builds its own hull from them.
        for (glm::vec2 q : piece) v.push_back(ToB2((q + offset) * scale));
        if (!UsablePiece(v)) continue;
        b2PolygonShape poly;
        poly.Set(v.data(), static_cast<int32>(v.size()));
        poly.m_radius = 0.0f;
        placed.polygons.push_back(poly);
      }
      break;
  }
  // Needs the transform and all pieces in place: it computes the bounds that Contains and Overlaps
  // check first.
  placed.Finish();
  return placed;
}

// Places the shape anew at each call; for repeated tests at one pose, keep the result of Place.
bool Shape2D::Contains(const Pose2D& pose, glm::vec2 point) const { return Place(pose).Contains(point); }

bool Shape2D::Overlaps(const Pose2D& pose, const Shape2D& other, const Pose2D& otherPose) const {
  return Place(pose).Overlaps(other.Place(otherPose));
}

}  // namespace engine
