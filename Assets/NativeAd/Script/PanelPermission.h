#pragma once
// The storage-permission popup of the salon: the first time it opens it shows the native medium
// rectangle, and every time it closes (or goes) it hides every medium rectangle.
#include "engine/core/Behaviour.h"

class PanelPermission : public engine::Behaviour {
  ENGINE_COMPONENT(PanelPermission, engine::Behaviour)

 public:
  void Awake() override;
  void OnEnable() override {}
  void OnDisable() override;
  void RequestNativeAd() {}
};
