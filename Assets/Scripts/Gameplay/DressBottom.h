/*
 * Gives PlainZoneItem the picture pattern, the zone tag, the zone's image and the last-used slot
 * for this kind.
 */
#pragma once
// A skirt, worn on the zone "DressBottom".
#include "Scripts/Gameplay/PlainZoneItem.h"
#include "Scripts/Gameplay/GamePlayManager.h"

class DressBottom : public PlainZoneItem {
  ENGINE_COMPONENT(DressBottom, PlainZoneItem)

 public:
  engine::Ref<engine::Image> dress;
  // One slot for the whole kind, so the next item worn can find the thumbnail it replaces.
  static engine::Ref<ThumbnailItem> lastUsedThumbnailItem;

 protected:
  const char* SpritePattern() const override { return GamePlayManager::dressesBottomItemsPath; }
  engine::Ref<ThumbnailItem>& LastUsed() override { return lastUsedThumbnailItem; }
  const char* ZoneTag() const override { return "DressBottom"; }
  engine::Ref<engine::Image>* ZoneImage() override { return &dress; }
};
