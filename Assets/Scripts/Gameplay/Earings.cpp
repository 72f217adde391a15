/*
 * Holds the thumbnail slot shared by all Earings items and its reset.
 */
#include "Scripts/Gameplay/Earings.h"

#include "engine/core/Statics.h"

engine::Ref<ThumbnailItem> Earings::lastUsedThumbnailItem;

namespace {
engine::StaticReset resetEarings{[] { Earings::lastUsedThumbnailItem = nullptr; }};
}  // namespace
