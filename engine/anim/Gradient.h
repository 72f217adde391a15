#pragma once
// Colour keys over 0..1, linearly blended (or, in the fixed mode, stepped: each key's colour holds
// from the key before it up to its own time); before the first key and after the last, the end keys.
#include <utility>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

class Gradient {
 public:
  enum class Mode { Blend, Fixed };

  Gradient() = default;
  explicit Gradient(std::vector<std::pair<float, Color>> keys, Mode mode = Mode::Blend);
  static Gradient Solid(const Color& c) { return Gradient({{0.0f, c}}); }

  Color Evaluate(float t) const;
  const std::vector<std::pair<float, Color>>& Keys() const { return keys; }
  Mode mode() const { return blendMode; }

 private:
  Mode blendMode = Mode::Blend;
  std::vector<std::pair<float, Color>> keys;  // by time
};

}  // namespace engine
