/*
 * Drags an item already placed on the character. The item moves up to the screen while held and
 * returns to its old parent and sibling place on release, where it stays only if Touch last
 * reported it inside a drop area. Start must run first, since it records both parents.
 */
#include "Scripts/Gameplay/DragDropItem.h"

#include <algorithm>

#include "Scripts/Gameplay/Pupils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/RectTransformUtility.h"

void DragDropItem::Start() {
  rectTransform = dynamic_cast<engine::RectTransform*>(transform());
  character = transform()->parent();
  screen = character ? character->parent() : nullptr;
}

void DragDropItem::HoldAt(const engine::PointerEventData& eventData) {
  if (engine::RectTransform* rt = rectTransform.get()) {
    engine::Vector2 local;
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, eventData.position, nullptr, local)) {
      const engine::Rect r = rt->rect();
      auto fraction = [](float at, float from, float size) {
        return size > 0 ? std::clamp((at - from) / size, 0.f, 1.f) : 0.f;
      };
      // The pivot moves to the touched point, so the item does not jump when its position is set
      // to the pointer. In a rect from -50 with width 100, a touch at 25 gives 0.75.
      rt->SetPivot({fraction(local.x, r.x, r.width), fraction(local.y, r.y, r.height)});
    }
  }
  transform()->SetPosition({eventData.position.x, eventData.position.y, 0});
  // Read before the lift, which changes the parent; PutBack needs it.
  siblingIndex = transform()->GetSiblingIndex();
}

void DragDropItem::LiftOntoScreen() {
  if (screen) transform()->SetParent(screen.get(), true);
  Pupils::Active = true;
}

void DragDropItem::PutBack() {
  if (!character) return;
  transform()->SetParent(character.get(), true);
  transform()->SetSiblingIndex(siblingIndex);
}

void DragDropItem::OnBeginDrag(engine::PointerEventData& eventData) {
  HoldAt(eventData);
  LiftOntoScreen();
}

void DragDropItem::OnDrag(engine::PointerEventData& eventData) {
  transform()->SetPosition({eventData.position.x, eventData.position.y, 0});
}

void DragDropItem::OnEndDrag(engine::PointerEventData&) {
  PutBack();
  if (isInsideCol) return;
  // Accessories are destroyed, while other items are only hidden.
  if (gameObject()->CompareTag("Accessory"))
    engine::Destroy(gameObject());
  else
    gameObject()->SetActive(false);
  if (ThumbnailItem* thumbnail = thumbnailItem.get()) thumbnail->Appear();
}

void DragDropItem::Touch(engine::Collider2D* other, bool inside) {
  if (other && other->CompareTag("DropArea")) isInsideCol = inside;
}
