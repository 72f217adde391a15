#pragma once
// Holds the build's settings asset for the whole process. A second holder warns and stays.
#include <memory>

#include "Scripts/Shell/Screens/GameSettings.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class SettingsManager : public engine::Behaviour {
  ENGINE_COMPONENT(SettingsManager, engine::Behaviour)

 public:
  std::shared_ptr<GameSettings> _settings;

  static std::shared_ptr<GameSettings> s;
  static engine::Ref<SettingsManager> instance;

  void Awake() override;
};
