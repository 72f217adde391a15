#pragma once
// A fluffy brush: while it paints, its animator's bool "idol" is off (the brush sweeps); off the
// zone it rests.
#include "Scripts/Gameplay/MakeupBrush.h"
#include "engine/anim/Animator.h"
#include "engine/core/Math.h"

class SoftBrush : public MakeupBrush {
  ENGINE_ABSTRACT_COMPONENT(SoftBrush, MakeupBrush)

 public:
  engine::Ref<engine::Animator> animator;
  // The pointer, in screen pixels, at the latest painting drag event.
  engine::Vector2 lastDragPos{0, 0};

  void Start() override;
  // When the finger has stood still since the latest stroke: the sound stops and the brush rests.
  void CheckStopMove();

 protected:
  SoftBrush() = default;
  SoftBrush(const SoftBrush&) = default;

  void BeforeStroke(const engine::PointerEventData& eventData) override { lastDragPos = eventData.position; }
  void AfterStroke() override { Rest(false); }
  void OnLeaveZone() override;

 private:
  void Rest(bool idle);
};
