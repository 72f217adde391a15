#pragma once
// A sponge that wipes a face zone's colour off, a little with every drag event on the zone.
#include "Scripts/Gameplay/ZoneItem.h"

class MakeupSponge : public ZoneItem {
  ENGINE_ABSTRACT_COMPONENT(MakeupSponge, ZoneItem)

 public:
  float fadeAmountOnDrag = 0.007f;

  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag() override { ItemUser::OnEndDrag(); }

 protected:
  MakeupSponge() = default;
  MakeupSponge(const MakeupSponge&) = default;
};
