#pragma once
// A face sticker, stuck where it is dropped; each drag of its thumbnail brings the next of its
// three variants.
#include "Scripts/Gameplay/DroppedCopyItem.h"
#include "Scripts/Gameplay/GamePlayManager.h"

class Accessory : public DroppedCopyItem {
  ENGINE_COMPONENT(Accessory, DroppedCopyItem)

 public:
  static engine::Ref<ThumbnailItem> lastUsedThumbnailItem;

  void Start() override;

 protected:
  const char* SpritePattern() const override { return GamePlayManager::accessoriesItemsPath; }
  std::string ItemSpritePath() const override;
  engine::Ref<ThumbnailItem>& LastUsed() override { return lastUsedThumbnailItem; }
};
