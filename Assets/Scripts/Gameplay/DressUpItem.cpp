/*
 * Loads the item's picture at Start, wears the item when the drag ends inside its zone, and keeps
 * the kind's last-used slot up to date. The pattern, the slot and Wear itself come from the
 * subclass.
 */
#include "Scripts/Gameplay/DressUpItem.h"

#include <fmt/format.h>

#include "Scripts/Gameplay/GamePlayManager.h"
#include "engine/resources/Resources.h"

void DressUpItem::Start() {
  image = GetComponent<engine::Image>();
  if (engine::Image* own = image.get()) {
    own->sprite = engine::Resources::Load<engine::Sprite>(ItemSpritePath());
    if (TakesSpriteSize()) own->SetNativeSize();
  }
}

std::string DressUpItem::ItemSpritePath() const { return fmt::format(fmt::runtime(SpritePattern()), ThumbnailName()); }

void DressUpItem::OnEndDrag() {
  if (isInsideCol) Wear();
  ItemUser::OnEndDrag();
}

void DressUpItem::ReplacePrevious(bool onlyIfHidden) {
  engine::Ref<ThumbnailItem>& last = LastUsed();
  if (ThumbnailItem* previous = last.get()) {
    const bool hidden = previous->image && !previous->image->enabled();
    if (!onlyIfHidden || (previous != thumbnailItem.get() && hidden)) previous->Appear();
  }
  // The slot changes hands even when no thumbnail came back, so the next item of the kind is
  // compared with this one.
  last = thumbnailItem;
}

engine::GameObject* DressUpItem::Character() {
  // Null without a salon or a character, so callers check the answer before they use it.
  GamePlayManager* salon = GamePlayManager::instance.get();
  return salon ? salon->character.get() : nullptr;
}
