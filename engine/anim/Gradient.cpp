/*
 * Sorts the keys once at construction, so Evaluate can scan forward to the first key at or after
 * t.
 */
#include "engine/anim/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::vector<std::pair<float, Color>> k, Mode mode) : blendMode(mode), keys(std::move(k)) {
  // Stable, so keys sharing a time keep the caller's order: the first ends the blend before it,
  // the last starts the next.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

Color Gradient::Evaluate(float t) const {
  if (keys.empty()) return Color::White();
  if (t <= keys.front().first) return keys.front().second;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].first) {
      if (blendMode == Mode::Fixed) return keys[i].second;
      const float span = keys[i].first - keys[i - 1].first;
      return Color::Lerp(keys[i - 1].second, keys[i].second, span > 0 ? (t - keys[i - 1].first) / span : 1.0f);
    }
  }
  return keys.back().second;
}

}  // namespace engine
