#pragma once
// The service family's entry point. The start-up check answers as FirebaseScript (or the device
// profile's "analytics" section) says: a status at once, after a delay, on demand, or a fault.
#include "platform/firebase/DependencyStatus.h"
#include "platform/tasks/Task.h"

namespace platform::firebase {

class FirebaseApp {
 public:
  static Task<DependencyStatus> CheckAndFixDependenciesAsync();
};

}  // namespace platform::firebase
