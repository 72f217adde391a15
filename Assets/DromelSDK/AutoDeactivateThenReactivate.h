#pragma once
// Each time it is enabled, hides its target for `delay` real seconds.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

class AutoDeactivateThenReactivate : public engine::Behaviour {
  ENGINE_COMPONENT(AutoDeactivateThenReactivate, engine::Behaviour)

 public:
  engine::Ref<engine::GameObject> targetObject;
  float delay = 3.f;

  void OnEnable() override;

 private:
  engine::Routine HideForAWhile();
};
