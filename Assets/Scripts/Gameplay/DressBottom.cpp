/*
 * Holds the thumbnail slot shared by all DressBottom items and the reset that empties it.
 */
#include "Scripts/Gameplay/DressBottom.h"

#include "engine/core/Statics.h"

engine::Ref<ThumbnailItem> DressBottom::lastUsedThumbnailItem;

namespace {
engine::StaticReset resetDressBottom{[] { DressBottom::lastUsedThumbnailItem = nullptr; }};
}  // namespace
