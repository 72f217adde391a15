/*
 * Passes a press to OneShotSound by event name, if there is one.
 */
#include "Scripts/Shell/Audio/ClickSoundEvent.h"

#include "Scripts/Shell/Audio/OneShotSound.h"

void ClickSoundEvent::OnPointerDown(engine::PointerEventData&) {
  if (OneShotSound::instance) OneShotSound::instance->PlayEvent(eventName);
}
