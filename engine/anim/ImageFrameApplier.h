#pragma once
// Shows an animator's sprite frames on its object's Image: each frame (a sprite by path, or an
// atlas sprite by name) is resolved through Resources once and remembered, so a looping clip does
// not look its sprites up again every time they come round.
#include <memory>

#include "engine/anim/SpriteFrame.h"
#include "engine/resources/Sprite.h"

namespace engine {

class GameObject;

class ImageFrameApplier {
 public:
  // Makes this the animators' frame applier (InstallEngineModules calls it).
  static void Install();
  // The frame's sprite, or null (with one warning per frame) when its file or atlas sprite is missing.
  static std::shared_ptr<Sprite> Resolve(const SpriteFrame& frame);
  // Sets the sprite of the object's Image; an object without one is left alone.
  static void Apply(GameObject& object, const SpriteFrame& frame);
};

}  // namespace engine
