#pragma once
// Shifts an element once, when created, on tall and very tall screens.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class TallScreenPositioner : public engine::Behaviour {
  ENGINE_COMPONENT(TallScreenPositioner, engine::Behaviour)

 public:
  engine::Vector2 positionThin{0, 0};
  engine::Vector2 positionVaryThin{0, 0};

  void Awake() override;
};
