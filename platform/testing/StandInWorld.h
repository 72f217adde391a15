#pragma once
// The engine's test world with the stand-ins connected in their scripted form.
#include "engine/testing/TestWorld.h"
#include "platform/PlatformSetup.h"

namespace platform {

class StandInWorld : public engine::TestWorld {
 public:
  StandInWorld() : StandInWorld(Options{}) {}
  explicit StandInWorld(Options o) : engine::TestWorld(o) { InstallStandIns(Core()); }
  void Restart() {
    engine::TestWorld::Restart();
    InstallStandIns(Core());
  }
};

}  // namespace platform
