/*
 * Defines the clips' shared last-used thumbnail and registers a reset that empties it.
 */
#include "Scripts/Gameplay/Sikot.h"

#include "engine/core/Statics.h"

engine::Ref<ThumbnailItem> Sikot::lastUsedThumbnailItem;

namespace {
engine::StaticReset resetSikot{[] { Sikot::lastUsedThumbnailItem = nullptr; }};
}  // namespace
