/*
 * Sends each drag either to a thumbnail or to the strip. OnBeginDrag makes the choice and leaves
 * it in touchThumbnail and canDragThumbnail, which OnDrag and OnEndDrag read through
 * PullsThumbnail. Update watches for the release.
 */
#include "Scripts/Gameplay/ContentTouchManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/EventSystem.h"

namespace {
// Looks at the object hit and its direct parent, no higher.
ThumbnailItem* ThumbnailOf(engine::GameObject* hit) {
  if (!hit) return nullptr;
  if (auto* thumbnail = hit->GetComponent<ThumbnailItem>()) return thumbnail;
  engine::GameObject* parent = hit->ParentObject();
  return parent ? parent->GetComponent<ThumbnailItem>() : nullptr;
}
}  // namespace

void ContentTouchManager::Awake() {
  if (!scrollRect) scrollRect = GetComponent<engine::ScrollRect>();
  if (!scrollRectSnap) scrollRectSnap = GetComponent<SnapScrollRect>();
}

void ContentTouchManager::Update() {
  if (isBeginDrag && !engine::Input::GetMouseButton(0)) OnEndDrag();
}

void ContentTouchManager::OnBeginDrag(engine::PointerEventData& eventData) {
  touchThumbnail = nullptr;
  isBeginDrag = true;
  for (const engine::RaycastResult& hit : engine::EventSystem::RaycastAll(eventData.position))
    if (ThumbnailItem* thumbnail = ThumbnailOf(hit.gameObject)) {
      touchThumbnail = thumbnail;
      break;
    }
  // Mostly sideways, or downward: the scroll view scrolls the strip by itself.
  if (!touchThumbnail || eventData.delta.y < std::abs(eventData.delta.x)) {
    // A first movement of (10, 8) scrolls, while (10, 10) pulls.
    canDragThumbnail = false;
    return;
  }
  // Keeps the strip still during the pull; OnEndDrag enables it again.
  if (scrollRect) scrollRect->SetEnabled(false);
  touchThumbnail->OnBeginDrag(eventData);
}

void ContentTouchManager::OnDrag(engine::PointerEventData& eventData) {
  if (PullsThumbnail())
    touchThumbnail->OnDrag(eventData);
  else if (scrollRectSnap)
    scrollRectSnap->OnDrag();
}

void ContentTouchManager::OnCancel(engine::BaseEventData&) { OnEndDrag(); }

void ContentTouchManager::OnEndDrag() {
  isBeginDrag = false;
  if (PullsThumbnail()) {
    if (scrollRect) scrollRect->SetEnabled(true);
    touchThumbnail->OnEndDrag();
    return;
  }
  if (scrollRectSnap) scrollRectSnap->DragEnd();
  // A scrolling drag cleared this flag and OnBeginDrag never sets it, so without this line no
  // later drag could pull a thumbnail.
  canDragThumbnail = true;
}
