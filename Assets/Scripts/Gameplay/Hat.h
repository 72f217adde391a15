/*
 * Supplies the hat's sprite path, child name and thumbnail slot to the shared logic in
 * NamedChildItem.
 */
#pragma once
// A hat: the character's child "hat" wears it.
#include "Scripts/Gameplay/NamedChildItem.h"
#include "Scripts/Gameplay/GamePlayManager.h"

class Hat : public NamedChildItem {
  ENGINE_COMPONENT(Hat, NamedChildItem)

 public:
  static engine::Ref<ThumbnailItem> lastUsedThumbnailItem;

 protected:
  const char* SpritePattern() const override { return GamePlayManager::hatsItemsPath; }
  // Returned by reference, so the base class can replace the one slot every hat shares.
  engine::Ref<ThumbnailItem>& LastUsed() override { return lastUsedThumbnailItem; }
  const char* ChildName() const override { return "hat"; }
};
