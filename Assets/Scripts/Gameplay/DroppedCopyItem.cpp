#include "Scripts/Gameplay/DroppedCopyItem.h"

#include "Scripts/Gameplay/DragDropItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"

void DroppedCopyItem::Wear() {
  engine::GameObject* character = Character();
  if (!character) return;
  PlayUseSound();
  engine::GameObject* copy =
      engine::Instantiate(gameObject(), transform()->position(), transform()->rotation(), character->transform());
  if (!copy) return;
  copy->transform()->SetLocalScale({1, 1, 1});
  // The copy keeps the picture, the collider and the tag; it is dragged as a worn thing now.
  if (auto* item = copy->GetComponent<DroppedCopyItem>()) engine::Destroy(item);
  copy->AddComponent<DragDropItem>()->thumbnailItem = thumbnailItem;
  ReplacePrevious(true);
}
