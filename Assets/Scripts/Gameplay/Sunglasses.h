/*
 * Gives the base class what is particular to sunglasses: the sprite pattern, the child's name and
 * the slot for the last used thumbnail.
 */
#pragma once
// Sunglasses: the character's child "sunglasses" wears them.
#include "Scripts/Gameplay/NamedChildItem.h"
#include "Scripts/Gameplay/GamePlayManager.h"

class Sunglasses : public NamedChildItem {
  ENGINE_COMPONENT(Sunglasses, NamedChildItem)

 public:
  static engine::Ref<ThumbnailItem> lastUsedThumbnailItem;

 protected:
  const char* SpritePattern() const override { return GamePlayManager::sunglassesItemsPath; }
  // Returned by reference, so the base can replace the shared value.
  engine::Ref<ThumbnailItem>& LastUsed() override { return lastUsedThumbnailItem; }
  const char* ChildName() const override { return "sunglasses"; }
};
