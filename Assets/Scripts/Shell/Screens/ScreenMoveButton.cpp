/*
 * Turns a button press into a move request with the values set on the component; without a loader
 * the press does nothing.
 */
#include "Scripts/Shell/Screens/ScreenMoveButton.h"

#include "Scripts/Shell/Screens/ScreenLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

void ScreenMoveButton::Move() {
  if (!ScreenLoader::instance) return;
  // From screen 3 a target of -1 gives 2 when relative; a fixed target of 1 gives 1 from anywhere.
  int index = relative ? engine::SceneManager::GetActiveScene().buildIndex() + target : target;
  ScreenLoader::instance->MoveToScene(index, duration, transition, carry.get());
}
