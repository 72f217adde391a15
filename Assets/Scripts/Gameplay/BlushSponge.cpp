/*
 * Stops the shared one-shot sound, if its instance exists.
 */
#include "Scripts/Gameplay/BlushSponge.h"

#include "Scripts/Shell/Audio/OneShotSound.h"

void BlushSponge::OnLeaveZone() {
  if (OneShotSound* sound = OneShotSound::instance.get()) sound->Stop();
}
