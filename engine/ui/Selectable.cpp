/*
 * Hands the control's object to the event system for selection, unless it reports it is already
 * selecting.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/EventSystem.h"

namespace engine {

void Selectable::Select() {
  if (!EventSystem::current()->alreadySelecting()) EventSystem::current()->SetSelectedGameObject(gameObject());
}

}  // namespace engine
