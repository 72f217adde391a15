/*
 * Remembers a zone's resting place and collider size at Start, gives it a 20 by 20 collider for
 * the length of a drag, and at release either eases it back or hides its picture and calls the
 * thumbnail back. OnEndDrag relies on the position that OnBeginDrag stored just before.
 */
#include "Scripts/Gameplay/DragSnapItem.h"

#include <cctype>
#include <string>

#include "Scripts/Shell/Tween/Lerpix.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"

void DragSnapItem::Start() {
  DragDropItem::Start();
  startLocalPos = transform()->localPosition();
  if (auto* box = GetComponent<engine::BoxCollider2D>()) boxColliderSize = box->size();
}

void DragSnapItem::SetColliderSize(engine::Vector2 size) {
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetSize(size);
}

void DragSnapItem::OnBeginDrag(engine::PointerEventData& eventData) {
  HoldAt(eventData);
  // Read after HoldAt has moved the pivot and before LiftOntoScreen, so it is the spot for the new
  // pivot that the spring back aims at.
  startLocalPosWithNewPivot = transform()->localPosition();
  SetColliderSize({20, 20});
  LiftOntoScreen();
}

void DragSnapItem::OnEndDrag(engine::PointerEventData&) {
  // Put back first, since both local positions used below were read before the lift onto the
  // screen.
  PutBack();
  SetColliderSize(boxColliderSize);
  if (!isInsideCol) {
    transform()->SetLocalPosition(startLocalPos);
    if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(false);
    if (ThumbnailItem* thumbnail = thumbnailItem.get()) thumbnail->Appear();
    return;
  }
  Lerpix::MoveTo(gameObject(), Lerpix::Hash("position", startLocalPosWithNewPivot, "time", 0.3f, "easeType",
                                            Lerpix::EaseType::easeOutBack, "islocal", true));
}

void DragSnapItem::SetItemoffset() {
  const auto* image = GetComponent<engine::Image>();
  if (!image || !image->sprite) return;
  const std::string& name = image->sprite->name;
  engine::Vector2 offset{0, 0};
  // Two trailing digits are the key: a name ending in "_07" looks up 7. Without them nothing is
  // looked up, and the zone goes to its start position.
  const bool numbered = name.size() >= 2 && std::isdigit(static_cast<unsigned char>(name[name.size() - 2])) &&
                        std::isdigit(static_cast<unsigned char>(name.back()));
  const auto found = numbered ? offsetsByIndex.Find(std::stoi(name.substr(name.size() - 2))) : std::nullopt;
  if (found)
    offset = *found;
  else
    engine::Log::Warning("[DragSnapItem] " + gameObject()->name + " has no offset for " + name + ": it stays in place");
  // Counted from the start position and not the current one, so repeated calls don't add up.
  engine::Vector3 at = startLocalPos;
  at.x += offset.x;
  at.y += offset.y;
  transform()->SetLocalPosition(at);
}
