/*
 * Defines the necklaces' shared last-used thumbnail and registers a reset that empties it.
 */
#include "Scripts/Gameplay/Neckless.h"

#include "engine/core/Statics.h"

engine::Ref<ThumbnailItem> Neckless::lastUsedThumbnailItem;

namespace {
engine::StaticReset resetNeckless{[] { Neckless::lastUsedThumbnailItem = nullptr; }};
}  // namespace
