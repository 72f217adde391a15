#pragma once
// The device's network in one place: the stand-ins' connectivity (a test's SetOnline, else the
// profile's "network" reachability and schedule on the script clock) drives what the game reads
// from engine::Application::internetReachability: NotReachable offline, otherwise
// ReachableViaLocalAreaNetwork. Only changes are passed on, so a test that sets the
// application's reachability by hand keeps it until the stand-ins' state next changes.
#include "engine/core/Application.h"

namespace platform {

class DeviceNetwork {
 public:
  static engine::NetworkReachability Reachability();
  // Passes the stand-ins' state on when it changed since the last call (the first call always).
  static void Sync();
};

}  // namespace platform
