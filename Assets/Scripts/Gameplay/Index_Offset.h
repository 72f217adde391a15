#pragma once
// Where a snap zone sits for each of its pictures: x and y offsets in the character's units, by
// the number at the end of the picture's name.
#include <map>
#include <optional>

#include "engine/core/Math.h"

class Index_Offset {
 public:
  std::map<int, engine::Vector2> offsets;

  std::optional<engine::Vector2> Find(int index) const {
    auto it = offsets.find(index);
    if (it == offsets.end()) return std::nullopt;
    return it->second;
  }
};
