/*
 * Passes a click to OneShotSound by clip name, at normal pitch.
 */
#include "Scripts/Shell/Audio/ClickSound.h"

#include "Scripts/Shell/Audio/OneShotSound.h"

void ClickSound::OnPointerClick(engine::PointerEventData&) {
  if (OneShotSound::instance) OneShotSound::instance->Play(clipName, volume, 1);
}
