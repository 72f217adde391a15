/*
 * Holds the worn hat's thumbnail reference and clears it on a static reset.
 */
#include "Scripts/Gameplay/Hat.h"

#include "engine/core/Statics.h"

engine::Ref<ThumbnailItem> Hat::lastUsedThumbnailItem;

namespace {
engine::StaticReset resetHat{[] { Hat::lastUsedThumbnailItem = nullptr; }};
}  // namespace
