#pragma once
// Plays a sound event when the player presses a UI control.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

class ClickSoundEvent : public engine::Behaviour, public engine::IPointerDownHandler {
  ENGINE_COMPONENT(ClickSoundEvent, engine::Behaviour)

 public:
  std::string eventName;

  void OnPointerDown(engine::PointerEventData& eventData) override;
};
