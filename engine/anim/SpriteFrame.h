#pragma once
// One frame of a sprite clip: a sprite by resource path, or a sprite of an atlas by name.
#include <string>

namespace engine {

struct SpriteFrame {
  std::string path;   // resource path without extension (empty when the frame names an atlas sprite)
  std::string atlas;  // atlas resource path
  std::string name;   // sprite name inside the atlas

  bool operator==(const SpriteFrame&) const = default;
};

}  // namespace engine
