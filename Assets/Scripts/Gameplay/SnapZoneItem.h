#pragma once
// A garment whose zone sits a little differently for each picture: the zone moves by the offset of
// the picture's number, takes the item's pivot, and springs into place from the drop point.
#include "Scripts/Gameplay/PlainZoneItem.h"

class SnapZoneItem : public PlainZoneItem {
  ENGINE_ABSTRACT_COMPONENT(SnapZoneItem, PlainZoneItem)

 protected:
  SnapZoneItem() = default;
  SnapZoneItem(const SnapZoneItem&) = default;

  void Fit(engine::Image& zone) override;
  void Glide(engine::GameObject* zone, const engine::Vector3& goal) override;
  bool OnlyHiddenComesBack() const override { return true; }
};
