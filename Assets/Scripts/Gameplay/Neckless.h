/*
 * Fills in the snap-zone base's hooks for necklaces: sprite path pattern, zone and last-used
 * thumbnail.
 */
#pragma once
// A necklace, worn on the zone "Neckless".
#include "Scripts/Gameplay/SnapZoneItem.h"
#include "Scripts/Gameplay/GamePlayManager.h"

class Neckless : public SnapZoneItem {
  ENGINE_COMPONENT(Neckless, SnapZoneItem)

 public:
  engine::Ref<engine::Image> neckless;
  // Static because each dragged item is destroyed on release, so the item itself could not
  // remember the previous thumbnail.
  static engine::Ref<ThumbnailItem> lastUsedThumbnailItem;

 protected:
  const char* SpritePattern() const override { return GamePlayManager::necklessesItemsPath; }
  engine::Ref<ThumbnailItem>& LastUsed() override { return lastUsedThumbnailItem; }
  const char* ZoneTag() const override { return "Neckless"; }
  engine::Ref<engine::Image>* ZoneImage() override { return &neckless; }
};
