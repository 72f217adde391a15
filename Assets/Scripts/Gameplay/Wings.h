/*
 * Gives the base class what is particular to wings: the sprite pattern, the zone's tag, the
 * last-used slot and the field for the zone's image.
 */
#pragma once
// A pair of wings, worn on the zone "Wings".
#include "Scripts/Gameplay/SnapZoneItem.h"
#include "Scripts/Gameplay/GamePlayManager.h"

class Wings : public SnapZoneItem {
  ENGINE_COMPONENT(Wings, SnapZoneItem)

 public:
  engine::Ref<engine::Image> wings;
  static engine::Ref<ThumbnailItem> lastUsedThumbnailItem;

 protected:
  const char* SpritePattern() const override { return GamePlayManager::wingsItemsPath; }
  engine::Ref<ThumbnailItem>& LastUsed() override { return lastUsedThumbnailItem; }
  const char* ZoneTag() const override { return "Wings"; }
  // The field's address is handed out, so the base can store the touched zone's image in it.
  engine::Ref<engine::Image>* ZoneImage() override { return &wings; }
};
