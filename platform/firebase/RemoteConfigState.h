#pragma once
// What the remote-configuration client holds, shared by its game face and its script face.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ScriptedAnswer.h"
#include "platform/firebase/RemoteConfigScript.h"

namespace platform::firebase {

struct RemoteConfigState {
  std::map<std::string, std::string> defaults;
  std::map<std::string, std::string> fetched;
  std::map<std::string, std::string> active;
  std::optional<double> lastFetchAt;  // script clock of the last successful fetch
  int fetchedVersion = 0;
  int activeVersion = 0;
  int activations = 0;
  ScriptedAnswer<std::map<std::string, std::string>> server;
  ScriptedAnswer<FetchAnswer> answer;
  engine::RecentRecords<FetchRecord> fetches;

  static RemoteConfigState& Get();
};

}  // namespace platform::firebase
