/*
 * Point and overlap tests on ordered edges, so negative sizes work.
 */
#include "engine/render/Rect.h"

namespace engine {

bool Rect::Contains(glm::vec2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }

// An empty rectangle strictly inside another still overlaps it.
bool Rect::Overlaps(const Rect& o) const {
  return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
}

}  // namespace engine
