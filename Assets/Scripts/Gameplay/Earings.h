/*
 * Names the picture pattern, zone tag, zone image and last-used slot that SnapZoneItem asks for
 * when this kind is worn.
 */
#pragma once
// A pair of earrings, worn on the zone "Earings".
#include "Scripts/Gameplay/SnapZoneItem.h"
#include "Scripts/Gameplay/GamePlayManager.h"

class Earings : public SnapZoneItem {
  ENGINE_COMPONENT(Earings, SnapZoneItem)

 public:
  engine::Ref<engine::Image> earings;
  // Static because separate items of the kind hand the thumbnail on to each other through it.
  static engine::Ref<ThumbnailItem> lastUsedThumbnailItem;

 protected:
  const char* SpritePattern() const override { return GamePlayManager::earingsItemsPath; }
  engine::Ref<ThumbnailItem>& LastUsed() override { return lastUsedThumbnailItem; }
  const char* ZoneTag() const override { return "Earings"; }
  engine::Ref<engine::Image>* ZoneImage() override { return &earings; }
};
