/*
 * Holds the thumbnail slot shared by all EyeColor items and its reset.
 */
#include "Scripts/Gameplay/EyeColor.h"

#include "engine/core/Statics.h"

engine::Ref<ThumbnailItem> EyeColor::lastUsedThumbnailItem;

namespace {
engine::StaticReset resetEyeColor{[] { EyeColor::lastUsedThumbnailItem = nullptr; }};
}  // namespace
