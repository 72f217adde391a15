#pragma once
// A 2-D affine map (the orthographic view of a transform): world = x * p.x + y * p.y + t.
// The UI walks its trees with these instead of 4x4 matrices: one small product per object.
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Rect.h"

namespace engine {

struct Affine2D {
  Vector2 x{1, 0}, y{0, 1}, t{0, 0};

  Vector2 Apply(Vector2 p) const { return x * p.x + y * p.y + t; }
  Affine2D operator*(const Affine2D& o) const { return {x * o.x.x + y * o.x.y, x * o.y.x + y * o.y.y, Apply(o.t)}; }
  float Determinant() const { return x.x * y.y - y.x * x.y; }
  // Pixels per local unit (the square root of the area scale).
  float Scale() const { return std::sqrt(std::fabs(Determinant())); }
  // False when the map squashes the plane to a line or a point.
  bool InverseApply(Vector2 world, Vector2& local) const {
    const float det = Determinant();
    if (det == 0) return false;
    const Vector2 d = world - t;
    local = Vector2((d.x * y.y - d.y * y.x) / det, (x.x * d.y - x.y * d.x) / det);
    return true;
  }

  // The axis-aligned bounds of a mapped rectangle (the rectangle itself unless turned).
  Rect Bounds(const Rect& r) const {
    const Vector2 c[4] = {Apply({r.xMin(), r.yMin()}), Apply({r.xMin(), r.yMax()}), Apply({r.xMax(), r.yMax()}),
                          Apply({r.xMax(), r.yMin()})};
    Vector2 lo = c[0], hi = c[0];
    for (const Vector2& v : c) {
      lo = glm::min(lo, v);
      hi = glm::max(hi, v);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
  }

  // The identity when the map is not invertible.
  Affine2D Inverse() const {
    const float det = Determinant();
    if (det == 0) return {};
    Affine2D inv{{y.y / det, -x.y / det}, {-y.x / det, x.x / det}, {0, 0}};
    inv.t = -(inv.x * t.x + inv.y * t.y);
    return inv;
  }

  static Affine2D Local(const Transform& tr) {
    const Quaternion q = tr.localRotation();
    const Vector3 s = tr.localScale();
    const Vector3 p = tr.localPosition();
    if (q.x == 0 && q.y == 0 && q.z == 0) return {{s.x, 0}, {0, s.y}, Vector2(p)};  // most UI objects
    const glm::mat3 r = glm::mat3_cast(q);
    return {Vector2(r[0]) * s.x, Vector2(r[1]) * s.y, Vector2(p)};
  }
  static Affine2D World(const Transform& tr) { return tr.parent() ? World(*tr.parent()) * Local(tr) : Local(tr); }
};

}  // namespace engine
