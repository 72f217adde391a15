/*
 * Holds the thumbnail slot shared by all DressTop items and its reset.
 */
#include "Scripts/Gameplay/DressTop.h"

#include "engine/core/Statics.h"

engine::Ref<ThumbnailItem> DressTop::lastUsedThumbnailItem;

namespace {
engine::StaticReset resetDressTop{[] { DressTop::lastUsedThumbnailItem = nullptr; }};
}  // namespace
