/*
 * Holds the last-used thumbnail shared by the belts, with a reset that empties it.
 */
#include "Scripts/Gameplay/Waist.h"

#include "engine/core/Statics.h"

engine::Ref<ThumbnailItem> Waist::lastUsedThumbnailItem;

namespace {
engine::StaticReset resetWaist{[] { Waist::lastUsedThumbnailItem = nullptr; }};
}  // namespace
