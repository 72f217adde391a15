#pragma once
// The mascara: paints the lashes.
#include "Scripts/Gameplay/MakeupBrush.h"

class Mascara : public MakeupBrush {
  ENGINE_COMPONENT(Mascara, MakeupBrush)

 public:
  engine::Ref<engine::Image> eyelashes;
  Mascara() { fadeAmountOnDrag = 0.007f; }
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;

 protected:
  const char* ZoneTag() const override { return "Eyelashes"; }
  engine::Ref<engine::Image>* ZoneImage() override { return &eyelashes; }
  std::string ColourPath() const override;

 private:
  // Held in the left half of the screen the wand turns round, so it points at the eyes.
  void Mirror(const engine::PointerEventData& eventData);
};
