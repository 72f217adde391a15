#pragma once
// A brush that paints its colour on a face zone: touching a zone that shows another colour (or
// none) puts its colour there from transparent, and every drag event on the zone makes it a
// little stronger, with glitter and a rubbing sound.
#include <string>

#include "Scripts/Gameplay/ZoneItem.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Object.h"

class MakeupBrush : public ZoneItem {
  ENGINE_ABSTRACT_COMPONENT(MakeupBrush, ZoneItem)

 public:
  float fadeAmountOnDrag = 0.015f;
  engine::Ref<engine::ParticleSystem> glitter;

  void Start() override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag() override { ItemUser::OnEndDrag(); }

 protected:
  MakeupBrush() = default;
  MakeupBrush(const MakeupBrush&) = default;

  // The sprite path of the brush's colour.
  virtual std::string ColourPath() const = 0;
  // Within a painting drag event, before the alpha step and after it.
  virtual void BeforeStroke(const engine::PointerEventData&) {}
  virtual void AfterStroke() {}
  void OnTouchZone() override;
  void OnLeaveZone() override;

  // The tool's second child shows the thumbnail's picture: the colour picked.
  void ShowThumbnailColour();
};
