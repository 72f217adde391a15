#pragma once
// The base of every draggable makeup and dress-up item. A thumbnail of the strip makes the item
// when it is pulled and hands it the drag: the item follows the finger; released, it puts the
// relaxed face on the character if it was on its zone, and is gone. Subclasses override the drag
// steps they need and call these from their overrides.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

class ThumbnailItem;

class ItemUser : public engine::Behaviour {
  ENGINE_ABSTRACT_COMPONENT(ItemUser, engine::Behaviour)

 public:
  engine::Ref<ThumbnailItem> thumbnailItem;
  // The item touches its target zone now; the subclasses set and clear it.
  bool isInsideCol = false;
  std::string selectSoundName;
  std::vector<std::string> useSoundsNames;

  virtual void OnBeginDrag(engine::PointerEventData& eventData);
  virtual void OnDrag(engine::PointerEventData& eventData);
  // The end of a drag is found by polling the pointer, so there is no pointer event to give.
  virtual void OnEndDrag();

  // The image's alpha, clamped to 0..1; its colour stays.
  void SetImageAlpha(engine::Image* image, float alpha);

 protected:
  ItemUser() = default;
  ItemUser(const ItemUser&) = default;

  // One of useSoundsNames, at random when there are several, on the effects channel.
  void PlayUseSound();
  // The thumbnail's object name: the colour or garment the item stands for.
  std::string ThumbnailName() const;

 private:
  void FollowPointer(const engine::PointerEventData& eventData);
};
