/*
 * Gives the dropped-copy base the clips' sprite path pattern and one last-used thumbnail, static
 * so that it outlives each dragged item.
 */
#pragma once
// A hair clip, stuck where it is dropped.
#include "Scripts/Gameplay/DroppedCopyItem.h"
#include "Scripts/Gameplay/GamePlayManager.h"

class Sikot : public DroppedCopyItem {
  ENGINE_COMPONENT(Sikot, DroppedCopyItem)

 public:
  static engine::Ref<ThumbnailItem> lastUsedThumbnailItem;

 protected:
  const char* SpritePattern() const override { return GamePlayManager::sikotItemsPath; }
  engine::Ref<ThumbnailItem>& LastUsed() override { return lastUsedThumbnailItem; }
};
