/*
 * A click plays the component's clip at pitch 1; without a sound player nothing happens.
 */
#include "Scripts/Shell/ClickSound.h"

#include "Scripts/Shell/OneShotSound.h"

void ClickSound::OnPointerClick(engine::PointerEventData&) {
  if (OneShotSound::instance) OneShotSound::instance->Play(clipName, volume, 1);
}
