#pragma once
// The lipstick: paints the lips, in the wide set for the characters with the wide mouths.
#include "Scripts/Gameplay/MakeupBrush.h"

class Lipstick : public MakeupBrush {
  ENGINE_COMPONENT(Lipstick, MakeupBrush)

 public:
  engine::Ref<engine::Image> lipstick;
  void OnBeginDrag(engine::PointerEventData& eventData) override;

 protected:
  const char* ZoneTag() const override { return "Lips"; }
  engine::Ref<engine::Image>* ZoneImage() override { return &lipstick; }
  std::string ColourPath() const override;
};
