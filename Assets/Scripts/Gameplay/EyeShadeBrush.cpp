/*
 * Builds the colour's path by putting the thumbnail's name into the eye-shadow pattern.
 */
#include "Scripts/Gameplay/EyeShadeBrush.h"

#include <fmt/format.h>

#include "Scripts/Gameplay/GamePlayManager.h"

std::string EyeShadeBrush::ColourPath() const {
  return fmt::format(fmt::runtime(GamePlayManager::eyeShadowItemsPath), ThumbnailName());
}
