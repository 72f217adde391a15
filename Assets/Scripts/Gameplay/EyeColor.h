/*
 * Fills in PlainZoneItem's questions for this kind: picture pattern, zone tag, zone image,
 * last-used slot, and no change of size.
 */
#pragma once
// An eye colour: the eyes take it at the size they have.
#include "Scripts/Gameplay/PlainZoneItem.h"
#include "Scripts/Gameplay/GamePlayManager.h"

class EyeColor : public PlainZoneItem {
  ENGINE_COMPONENT(EyeColor, PlainZoneItem)

 public:
  engine::Ref<engine::Image> eyes;
  static engine::Ref<ThumbnailItem> lastUsedThumbnailItem;

 protected:
  const char* SpritePattern() const override { return GamePlayManager::eyeColorItemsPath; }
  engine::Ref<ThumbnailItem>& LastUsed() override { return lastUsedThumbnailItem; }
  const char* ZoneTag() const override { return "Eyes"; }
  engine::Ref<engine::Image>* ZoneImage() override { return &eyes; }
  // False also keeps DressUpItem::Start from setting the dragged item to its sprite's native size.
  bool TakesSpriteSize() const override { return false; }
};
