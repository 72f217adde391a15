#pragma once
// A worn thing the player can drag again: it is held by the point under the finger, above
// everything on the screen, and put back among the character's parts when let go. Released off
// the drop area it is taken off (a stuck copy is gone for good, a named child hides) and its
// thumbnail comes back.
#include "Scripts/Gameplay/ThumbnailItem.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

class DragDropItem : public engine::Selectable,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
  ENGINE_COMPONENT(DragDropItem, engine::Selectable)

 public:
  engine::Ref<engine::RectTransform> rectTransform;
  bool isInsideCol = false;
  engine::Ref<ThumbnailItem> thumbnailItem;
  int siblingIndex = 0;
  engine::Ref<engine::Transform> screen;
  engine::Ref<engine::Transform> character;

  void Start() override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override { Touch(other, true); }
  void OnTriggerStay2D(engine::Collider2D* other) override { Touch(other, true); }
  void OnTriggerExit2D(engine::Collider2D* other) override { Touch(other, false); }

 protected:
  // The point under the finger becomes the pivot, and the thing stands there.
  void HoldAt(const engine::PointerEventData& eventData);
  void LiftOntoScreen();
  void PutBack();

 private:
  void Touch(engine::Collider2D* other, bool inside);
};
