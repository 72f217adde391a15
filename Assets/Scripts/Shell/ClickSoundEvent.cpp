/*
 * Starts the named sound event as soon as the pointer goes down, without waiting for the release.
 */
#include "Scripts/Shell/ClickSoundEvent.h"

#include "Scripts/Shell/OneShotSound.h"

void ClickSoundEvent::OnPointerDown(engine::PointerEventData&) {
  if (OneShotSound::instance) OneShotSound::instance->PlayEvent(eventName);
}
