/*
 * Prepares a zone for its garment and moves it. Fit hands the thumbnail on to the zone's own drag
 * control and copies the item's pivot; Glide tweens the zone, in its parent's space, to the goal
 * with a slight overshoot.
 */
#include "Scripts/Gameplay/SnapZoneItem.h"

#include "Scripts/Gameplay/DragSnapItem.h"
#include "Scripts/Shell/Tween/Lerpix.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void SnapZoneItem::Fit(engine::Image& zone) {
  if (auto* control = zone.gameObject()->GetComponent<DragSnapItem>()) {
    control->SetItemoffset();
    control->thumbnailItem = thumbnailItem;
  }
  auto* rect = dynamic_cast<engine::RectTransform*>(zone.transform());
  auto* ownRect = dynamic_cast<engine::RectTransform*>(transform());
  // Only a RectTransform has a pivot, so the zone keeps its own unless both casts succeed.
  if (rect && ownRect) rect->SetPivot(ownRect->pivot());
}

void SnapZoneItem::Glide(engine::GameObject* zone, const engine::Vector3& goal) {
  Lerpix::MoveTo(zone, Lerpix::Hash("position", goal, "easeType", Lerpix::EaseType::easeOutBack, "time", snapTime,
                                    "islocal", true));
}
