#pragma once
// A garment that a zone of the character shows: released on the zone, the zone takes its picture
// and glides from the drop point back into its place.
#include "Scripts/Gameplay/DressUpItem.h"
#include "engine/core/Math.h"

class PlainZoneItem : public DressUpItem {
  ENGINE_ABSTRACT_COMPONENT(PlainZoneItem, DressUpItem)

 public:
  // Seconds of the glide into place.
  float snapTime = 0.3f;

 protected:
  PlainZoneItem() = default;
  PlainZoneItem(const PlainZoneItem&) = default;

  bool HidesThumbnail() const override { return true; }
  void Wear() override;
  // Between the zone taking the picture and its glide.
  virtual void Fit(engine::Image&) {}
  virtual void Glide(engine::GameObject* zone, const engine::Vector3& goal);
  virtual bool OnlyHiddenComesBack() const { return false; }
};
