#pragma once
// Each time it is enabled, hides its target for 3 seconds of game time.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

class DeActiveAndActive : public engine::Behaviour {
  ENGINE_COMPONENT(DeActiveAndActive, engine::Behaviour)

 public:
  static constexpr float HiddenSeconds = 3.f;

  engine::Ref<engine::GameObject> ObjectTarget;

  void OnEnable() override;
  void Start() override {}
  void Update() override {}

 private:
  engine::Routine HideForAWhile();
};
