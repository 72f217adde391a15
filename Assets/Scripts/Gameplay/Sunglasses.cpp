/*
 * Holds the last-used thumbnail shared by the sunglasses items, with a reset that empties it.
 */
#include "Scripts/Gameplay/Sunglasses.h"

#include "engine/core/Statics.h"

engine::Ref<ThumbnailItem> Sunglasses::lastUsedThumbnailItem;

namespace {
engine::StaticReset resetSunglasses{[] { Sunglasses::lastUsedThumbnailItem = nullptr; }};
}  // namespace
