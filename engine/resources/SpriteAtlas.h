#pragma once
// Sprites cut from one texture, found by name.
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Sprite.h"

namespace engine {

class SpriteAtlas {
 public:
  explicit SpriteAtlas(std::string name) : name(std::move(name)) {}
  std::string name;

  void Add(std::shared_ptr<Sprite> sprite);
  // By name; a name ending in ".png" also finds the sprite without it. Null when absent.
  std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;
  const std::vector<std::shared_ptr<Sprite>>& GetSprites() const { return sprites; }
  int spriteCount() const { return static_cast<int>(sprites.size()); }

 private:
  std::vector<std::shared_ptr<Sprite>> sprites;
};

}  // namespace engine
