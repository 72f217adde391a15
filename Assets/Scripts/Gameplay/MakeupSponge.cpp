/*
 * Lowers the zone image's alpha one step per drag event while the sponge is on it.
 */
#include "Scripts/Gameplay/MakeupSponge.h"

#include "Scripts/Shell/Audio/OneShotSound.h"

void MakeupSponge::OnDrag(engine::PointerEventData& eventData) {
  ItemUser::OnDrag(eventData);
  engine::Image* zone = ZoneImage()->get();
  // Nothing left to wipe: no sound either.
  if (!isInsideCol || !zone || zone->color.a <= 0) return;
  if (OneShotSound* sound = OneShotSound::instance.get(); sound && !sound->IsPlaying()) PlayUseSound();
  // At the default 0.007, full colour is gone after 143 events.
  SetImageAlpha(zone, zone->color.a - fadeAmountOnDrag);
}
