/*
 * Wears a garment by changing the zone's picture, then gliding the zone from the drop point back
 * to its place.
 */
#include "Scripts/Gameplay/PlainZoneItem.h"

#include "Scripts/Shell/Tween/Lerpix.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void PlainZoneItem::Wear() {
  engine::Image* zone = ZoneImage() ? ZoneImage()->get() : nullptr;
  // A zone gone with its scene wears nothing.
  if (!zone) return;
  PlayUseSound();
  zone->SetEnabled(true);
  zone->sprite = image ? image->sprite : nullptr;
  if (TakesSpriteSize()) zone->SetNativeSize();
  Fit(*zone);
  engine::Transform* place = zone->transform();
  // Read after Fit, so a shift made there counts, and before the move to the drop point, which
  // would otherwise become the goal.
  const engine::Vector3 goal = place->localPosition();
  place->SetPosition(transform()->position());
  Glide(zone->gameObject(), goal);
  ReplacePrevious(OnlyHiddenComesBack());
}

void PlainZoneItem::Glide(engine::GameObject* zone, const engine::Vector3& goal) {
  Lerpix::MoveTo(zone, Lerpix::Hash("position", goal, "time", snapTime, "islocal", true));
}
