#pragma once
// An axis-aligned rectangle: position is its minimum corner (bottom-left in screen space, y up).
// Math.h first: it sets glm's configuration before any glm header is read.
#include "engine/core/Math.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
  constexpr Rect(glm::vec2 position, glm::vec2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr float xMin() const { return width < 0 ? x + width : x; }
  constexpr float xMax() const { return width < 0 ? x : x + width; }
  constexpr float yMin() const { return height < 0 ? y + height : y; }
  constexpr float yMax() const { return height < 0 ? y : y + height; }
  constexpr glm::vec2 position() const { return {x, y}; }
  constexpr glm::vec2 size() const { return {width, height}; }
  constexpr glm::vec2 min() const { return {xMin(), yMin()}; }
  constexpr glm::vec2 max() const { return {xMax(), yMax()}; }
  constexpr glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  // Half-open: the minimum edges are inside, the maximum edges are not.
  bool Contains(glm::vec2 point) const;
  // True when the interiors intersect; rectangles that only touch do not overlap.
  bool Overlaps(const Rect& other) const;

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
