/*
 * Gives the base class what is particular to a belt: the sprite pattern, the zone's tag, the
 * last-used slot and the field for the zone's image.
 */
#pragma once
// A belt, worn on the zone "Waist".
#include "Scripts/Gameplay/PlainZoneItem.h"
#include "Scripts/Gameplay/GamePlayManager.h"

class Waist : public PlainZoneItem {
  ENGINE_COMPONENT(Waist, PlainZoneItem)

 public:
  engine::Ref<engine::Image> waist;
  static engine::Ref<ThumbnailItem> lastUsedThumbnailItem;

 protected:
  const char* SpritePattern() const override { return GamePlayManager::waistItemsPath; }
  engine::Ref<ThumbnailItem>& LastUsed() override { return lastUsedThumbnailItem; }
  const char* ZoneTag() const override { return "Waist"; }
  // The field's address is handed out, so the base can store the touched zone's image in it.
  engine::Ref<engine::Image>* ZoneImage() override { return &waist; }
};
