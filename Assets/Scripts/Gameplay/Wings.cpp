/*
 * Holds the last-used thumbnail shared by the wings, with a reset that empties it.
 */
#include "Scripts/Gameplay/Wings.h"

#include "engine/core/Statics.h"

engine::Ref<ThumbnailItem> Wings::lastUsedThumbnailItem;

namespace {
engine::StaticReset resetWings{[] { Wings::lastUsedThumbnailItem = nullptr; }};
}  // namespace
