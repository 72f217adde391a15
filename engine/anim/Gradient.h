#pragma once
// Colour keys over 0..1, linearly blended; before the first key and after the last, the end keys.
#include <utility>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

class Gradient {
 public:
  Gradient() = default;
  explicit Gradient(std::vector<std::pair<float, Color>> keys);
  static Gradient Solid(const Color& c) { return Gradient({{0.0f, c}}); }

  Color Evaluate(float t) const;
  const std::vector<std::pair<float, Color>>& Keys() const { return keys; }

 private:
  std::vector<std::pair<float, Color>> keys;  // by time
};

}  // namespace engine
