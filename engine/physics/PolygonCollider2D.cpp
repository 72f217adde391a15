/*
 * Splits the polygon again only when ShapeVersion() differs from the version stored with the last
 * result; otherwise returns a copy of that.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace engine {

Shape2D PolygonCollider2D::LocalShape() const {
  if (cachedVersion != ShapeVersion()) {
    std::vector<glm::vec2> pts;
    pts.reserve(pointList.size());
    for (const Vector2& p : pointList) pts.push_back({p.x, p.y});
    cached = Shape2D::Polygon(std::move(pts), {offset().x, offset().y});
    cachedVersion = ShapeVersion();
  }
  return cached;
}

}  // namespace engine
