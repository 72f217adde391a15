#pragma once
// A garment or accessory pulled out of the strip: it shows its picture from its first frame and
// follows the finger; released on its zone it is worn, in the way of its kind, and the thumbnail
// of what it replaced comes back to the strip.
#include <string>

#include "Scripts/Gameplay/ThumbnailItem.h"
#include "Scripts/Gameplay/ZoneItem.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class DressUpItem : public ZoneItem {
  ENGINE_ABSTRACT_COMPONENT(DressUpItem, ZoneItem)

 public:
  engine::Ref<engine::Image> image;

  void Start() override;
  void OnDrag(engine::PointerEventData& eventData) override { ItemUser::OnDrag(eventData); }
  void OnEndDrag() override;

 protected:
  DressUpItem() = default;
  DressUpItem(const DressUpItem&) = default;

  // The picture's path pattern; {0} is the thumbnail's name.
  virtual const char* SpritePattern() const = 0;
  virtual std::string ItemSpritePath() const;
  // Whether the item, and the zone that takes its picture, take the picture's own size.
  virtual bool TakesSpriteSize() const { return true; }
  // The thumbnail whose item of this kind was worn last; one per kind.
  virtual engine::Ref<ThumbnailItem>& LastUsed() = 0;
  // Puts the item on the character; called at a release on the zone.
  virtual void Wear() = 0;

  // The previous thumbnail of the kind comes back and this one takes its place. With
  // `onlyIfHidden`, only a thumbnail other than this one that is hidden now comes back.
  void ReplacePrevious(bool onlyIfHidden);
  static engine::GameObject* Character();
};
