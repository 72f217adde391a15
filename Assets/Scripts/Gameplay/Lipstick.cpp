/*
 * Gives the lips brush its colour: the sprite path is built from the saved character number and
 * the thumbnail's name.
 */
#include "Scripts/Gameplay/Lipstick.h"

#include <fmt/format.h>

#include "Scripts/Gameplay/GamePlayManager.h"
#include "engine/device/Preferences.h"

void Lipstick::OnBeginDrag(engine::PointerEventData& eventData) {
  MakeupBrush::OnBeginDrag(eventData);
  ShowThumbnailColour();
}

std::string Lipstick::ColourPath() const {
  const int character = engine::Preferences::GetInt("character index", 0);
  // Characters 5 and 6 take the big set; an unset preference reads as 0, so the small one.
  const bool wide = character == 5 || character == 6;
  return fmt::format(
      fmt::runtime(wide ? GamePlayManager::lipstickBigItemsPath : GamePlayManager::lipstickSmallItemsPath),
      ThumbnailName());
}
