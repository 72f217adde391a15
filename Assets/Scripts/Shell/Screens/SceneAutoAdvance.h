#pragma once
// Loads another scene on its first frame (the loading scene's hand-over to the home screen).
#include "engine/core/Behaviour.h"

class SceneAutoAdvance : public engine::Behaviour {
  ENGINE_COMPONENT(SceneAutoAdvance, engine::Behaviour)

 public:
  int target = 1;

  void Start() override;
};
