/*
 * Keeps track of the contact with a zone of the item's tag. Touch takes the first match and
 * OnTriggerExit2D ends it; both set the thumbnail's flag before they call the hook.
 */
#include "Scripts/Gameplay/ZoneItem.h"

#include "Scripts/Gameplay/ThumbnailItem.h"
#include "engine/core/GameObject.h"

void ZoneItem::Touch(engine::Collider2D* other) {
  // Enter and stay both come here, so a contact still held after another's exit is taken again.
  if (isInsideCol || !other || !other->CompareTag(ZoneTag())) return;
  isInsideCol = true;
  if (HidesThumbnail())
    if (ThumbnailItem* thumbnail = thumbnailItem.get()) thumbnail->needToAppearAfterRelease = false;
  if (engine::Ref<engine::Image>* zone = ZoneImage()) *zone = other->gameObject()->GetComponent<engine::Image>();
  OnTouchZone();
}

void ZoneItem::OnTriggerExit2D(engine::Collider2D* other) {
  if (!other || !other->CompareTag(ZoneTag())) return;
  isInsideCol = false;
  if (HidesThumbnail())
    if (ThumbnailItem* thumbnail = thumbnailItem.get()) thumbnail->needToAppearAfterRelease = true;
  OnLeaveZone();
}
