#pragma once
// Puts a sprite on an image at the sprite's native size, pivoted at the sprite's own pivot: the
// character's parts and face frames all share one pivot, so images placed at one point register
// whatever their size.
#include <memory>

#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"

class NativeSprite {
 public:
  static void Show(engine::Image& image, std::shared_ptr<engine::Sprite> sprite);
};
