/*
 * Adds to the brush a wand that turns with the pointer's side of the screen, and builds the lash
 * sprite's path from the thumbnail's name.
 */
#include "Scripts/Gameplay/Mascara.h"

#include <fmt/format.h>

#include "Scripts/Gameplay/GamePlayManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

void Mascara::OnBeginDrag(engine::PointerEventData& eventData) {
  MakeupBrush::OnBeginDrag(eventData);
  ShowThumbnailColour();
  Mirror(eventData);
}

void Mascara::OnDrag(engine::PointerEventData& eventData) {
  // Before the painting step, so the wand turns off the lashes too.
  Mirror(eventData);
  MakeupBrush::OnDrag(eventData);
}

void Mascara::Mirror(const engine::PointerEventData& eventData) {
  // On a screen 1080 pixels wide, x = 539 turns the wand half round and x = 540 leaves it
  // unturned.
  const int half = engine::Screen::width() / 2;
  transform()->SetLocalRotation(eventData.position.x < half ? engine::math::Euler(0, 180, 0)
                                                            : engine::math::Identity());
}

std::string Mascara::ColourPath() const {
  return fmt::format(fmt::runtime(GamePlayManager::mascaraItemsPath), ThumbnailName());
}
