/*
 * Moves the thumbnail's variant number on with each sticker that starts (1, 2, 3, then 1 again)
 * and builds the sprite's path from it.
 */
#include "Scripts/Gameplay/Accessory.h"

#include <fmt/format.h>

#include "engine/core/Statics.h"

engine::Ref<ThumbnailItem> Accessory::lastUsedThumbnailItem;

namespace {
engine::StaticReset resetAccessory{[] { Accessory::lastUsedThumbnailItem = nullptr; }};
}  // namespace

void Accessory::Start() {
  DroppedCopyItem::Start();
  if (ThumbnailItem* thumbnail = thumbnailItem.get())
    thumbnail->accessoryIndex = thumbnail->accessoryIndex == 3 ? 1 : thumbnail->accessoryIndex + 1;
}

std::string Accessory::ItemSpritePath() const {
  const ThumbnailItem* thumbnail = thumbnailItem.get();
  const int variant = thumbnail ? thumbnail->accessoryIndex : 1;
  // Variant 2 is written as "02"; a sticker without a thumbnail uses variant 1.
  return fmt::format(fmt::runtime(SpritePattern()), ThumbnailName(), fmt::format("{:02d}", variant));
}
