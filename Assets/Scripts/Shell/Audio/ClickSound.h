#pragma once
// Makes a UI control sound when the player completes a click on it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

class ClickSound : public engine::Behaviour, public engine::IPointerClickHandler {
  ENGINE_COMPONENT(ClickSound, engine::Behaviour)

 public:
  std::string clipName;
  float volume = 1;

  void OnPointerClick(engine::PointerEventData& eventData) override;
};
