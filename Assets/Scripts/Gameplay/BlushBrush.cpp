/*
 * Fills the thumbnail's name into the path pattern for blush colours.
 */
#include "Scripts/Gameplay/BlushBrush.h"

#include <fmt/format.h>

#include "Scripts/Gameplay/GamePlayManager.h"

std::string BlushBrush::ColourPath() const {
  return fmt::format(fmt::runtime(GamePlayManager::blushItemsPath), ThumbnailName());
}
