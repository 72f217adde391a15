#pragma once
// A clickable control: onClick runs on a click (press and release over it without a drag)
// while it is interactable.
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Button, Selectable)

 public:
  using ButtonClickedEvent = UiEvent<>;
  ButtonClickedEvent onClick;

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
