#pragma once
// The entry object: makes the persistent managers that do not exist yet, in a fixed order.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class Loader : public engine::Behaviour {
  ENGINE_COMPONENT(Loader, engine::Behaviour)

 public:
  engine::Ref<engine::GameObject> backgroundMusic;
  engine::Ref<engine::GameObject> localizationManager;
  engine::Ref<engine::GameObject> moreGamesManger;
  engine::Ref<engine::GameObject> screenLoader;
  engine::Ref<engine::GameObject> settingsManager;
  engine::Ref<engine::GameObject> oneShotSound;
  engine::Ref<engine::GameObject> windowManager;

  void Awake() override;
  void Start() override {}
};
