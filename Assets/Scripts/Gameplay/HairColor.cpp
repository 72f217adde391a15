/*
 * Swaps the hair picture when a dragged style is released over its zone, and keeps one static
 * reference to the thumbnail in use. That reference spans all styles, so whichever is applied next
 * can bring back the thumbnail of the one before.
 */
#include "Scripts/Gameplay/HairColor.h"

#include <fmt/format.h>

#include "Scripts/Gameplay/GamePlayManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"

engine::Ref<ThumbnailItem> HairColor::lastUsedThumbnailItem;

namespace {
engine::StaticReset resetHairColor{[] { HairColor::lastUsedThumbnailItem = nullptr; }};
}  // namespace

void HairColor::Start() {
  const ThumbnailItem* thumbnail = thumbnailItem.get();
  engine::Image* own = GetComponent<engine::Image>();
  if (own && thumbnail && thumbnail->image) own->sprite = thumbnail->image->sprite;
}

void HairColor::OnEndDrag() {
  // A release outside the zone, or with no hair image, changes nothing here and goes straight to
  // the base handler.
  if (engine::Image* zone = hair.get(); isInsideCol && zone) {
    PlayUseSound();
    const int character = engine::Preferences::GetInt("character index", 1);
    zone->sprite = engine::Resources::Load<engine::Sprite>(
        fmt::format(fmt::runtime(GamePlayManager::hairColorItemsPath), ThumbnailName(), character));
    // A bare head's zone is hidden, as the garment zones are until something is worn there.
    zone->SetEnabled(true);
    // Must come before the assignment below, which overwrites the only reference to the previous
    // thumbnail.
    if (ThumbnailItem* previous = lastUsedThumbnailItem.get()) previous->Appear();
    lastUsedThumbnailItem = thumbnailItem;
  }
  ItemUser::OnEndDrag();
}
