#pragma once
// Bootstrap of the service and ad layers: making it makes the analytics facade and the ad
// orchestrator, in that order, and starts each.
#include "DromelSDK/SDKSingleton.h"

class SDKManager : public SDKSingleton<SDKManager> {
  ENGINE_COMPONENT(SDKManager, SDKSingleton<SDKManager>)

 public:
  void Awake() override;
  void Start() override;
};
