#pragma once
// The remote-configuration client. Defaults are set by the game; a fetch brings the server's
// values (RemoteConfigScript, else the device profile's "remoteConfig"), and activation makes
// them current. A key the activated values lack reads its default; a key nobody defines reads as
// a static value.
#include <chrono>
#include <map>
#include <string>

#include "platform/firebase/ConfigValue.h"
#include "platform/firebase/DefaultValue.h"
#include "platform/tasks/Task.h"

namespace platform::firebase {

class FirebaseRemoteConfig {
 public:
  static FirebaseRemoteConfig& DefaultInstance();

  // Replaces the defaults; finishes at once.
  Task<void> SetDefaultsAsync(const std::map<std::string, DefaultValue>& defaults);
  // Zero always asks the server; otherwise a successful fetch younger than the expiration is reused.
  // Faults when the answer says so, or while the device is offline.
  Task<void> FetchAsync(std::chrono::milliseconds cacheExpiration);
  // True when fetched values newer than the active ones were activated.
  Task<bool> ActivateAsync();
  ConfigValue GetValue(const std::string& key) const;

 private:
  FirebaseRemoteConfig() = default;
};

}  // namespace platform::firebase
