/*
 * Searches sprites in the order added, so the first of equal names wins.
 */
#include "engine/resources/SpriteAtlas.h"

namespace engine {

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
  // Nulls are dropped, as GetSprite reads each entry's name unchecked.
  if (sprite) sprites.push_back(std::move(sprite));
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
  for (const auto& s : sprites)
    if (s->name == spriteName) return s;
  const std::string ext = ".png";
  if (spriteName.size() > ext.size() && spriteName.compare(spriteName.size() - ext.size(), ext.size(), ext) == 0)
    return GetSprite(spriteName.substr(0, spriteName.size() - ext.size()));
  return nullptr;
}

}  // namespace engine
