/*
 * Tells SnapZoneItem which picture pattern, zone tag, zone image and last-used slot to work with
 * for this kind.
 */
#pragma once
// A top, worn on the zone "DressTop".
#include "Scripts/Gameplay/SnapZoneItem.h"
#include "Scripts/Gameplay/GamePlayManager.h"

class DressTop : public SnapZoneItem {
  ENGINE_COMPONENT(DressTop, SnapZoneItem)

 public:
  engine::Ref<engine::Image> dress;
  // Shared by the kind and not kept per item, since an earlier item's thumbnail is looked for
  // here.
  static engine::Ref<ThumbnailItem> lastUsedThumbnailItem;

 protected:
  const char* SpritePattern() const override { return GamePlayManager::dressesTopItemsPath; }
  engine::Ref<ThumbnailItem>& LastUsed() override { return lastUsedThumbnailItem; }
  const char* ZoneTag() const override { return "DressTop"; }
  engine::Ref<engine::Image>* ZoneImage() override { return &dress; }
};
