/*
 * Dresses the character by reusing a child it already has: the child is found by name, moved to
 * the drop point, given the picture and then shown.
 */
#include "Scripts/Gameplay/NamedChildItem.h"

#include "Scripts/Gameplay/DragDropItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

void NamedChildItem::Wear() {
  engine::GameObject* character = Character();
  if (!character) return;
  PlayUseSound();
  engine::Transform* child = nullptr;
  for (int i = 0; i < character->transform()->childCount() && !child; ++i)
    if (engine::Transform* t = character->transform()->GetChild(i); t->gameObject()->name == ChildName()) child = t;
  if (!child) return;
  auto* rect = dynamic_cast<engine::RectTransform*>(child);
  auto* ownRect = dynamic_cast<engine::RectTransform*>(transform());
  // The pivot is matched first because a position places the pivot: with equal pivots the picture
  // lands where the item was let go.
  if (rect && ownRect) rect->SetPivot(ownRect->pivot());
  child->SetPosition(transform()->position());
  if (auto* picture = child->gameObject()->GetComponent<engine::Image>()) {
    picture->sprite = image ? image->sprite : nullptr;
    picture->SetNativeSize();
  }
  if (auto* control = child->gameObject()->GetComponent<DragDropItem>()) control->thumbnailItem = thumbnailItem;
  child->gameObject()->SetActive(true);
  ReplacePrevious(true);
}
