#pragma once
// A hair style: released on the hair, it puts the style's picture (drawn for the chosen
// character) in place of the hair's. Its thumbnail stays out of the strip while the style is on,
// and the style it replaced comes back.
#include "Scripts/Gameplay/ThumbnailItem.h"
#include "Scripts/Gameplay/ZoneItem.h"

class HairColor : public ZoneItem {
  ENGINE_COMPONENT(HairColor, ZoneItem)

 public:
  engine::Ref<engine::Image> hair;
  // The thumbnail of the style the character shows now.
  static engine::Ref<ThumbnailItem> lastUsedThumbnailItem;

  void Start() override;
  void OnDrag(engine::PointerEventData& eventData) override { ItemUser::OnDrag(eventData); }
  void OnEndDrag() override;

 protected:
  const char* ZoneTag() const override { return "Hair"; }
  engine::Ref<engine::Image>* ZoneImage() override { return &hair; }
  bool HidesThumbnail() const override { return true; }
};
