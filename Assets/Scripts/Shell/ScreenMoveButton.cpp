/*
 * Asks the screen loader for a scene, either by build index or as an offset from the active scene:
 * in scene 3, a relative target of -1 gives 2.
 */
#include "Scripts/Shell/ScreenMoveButton.h"

#include "Scripts/Shell/ScreenLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

void ScreenMoveButton::Move() {
  if (!ScreenLoader::instance) return;
  int index = relative ? engine::SceneManager::GetActiveScene().buildIndex() + target : target;
  ScreenLoader::instance->MoveToScene(index, duration, transition, carry.get());
}
