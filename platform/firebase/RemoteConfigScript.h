#pragma once
// The script face of remote configuration: the server's values, how a fetch answers, and a record
// of what the game did.
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RecentRecords.h"

namespace platform::firebase {

struct FetchAnswer {
  enum class Kind { Success, Failure, NoAnswer };
  Kind kind = Kind::Success;
  double latencySeconds = 0;
  std::string error = "The fetch failed.";

  static FetchAnswer Succeed(double latencySeconds = 0);
  static FetchAnswer Fail(std::string error = "The fetch failed.", double latencySeconds = 0);
  static FetchAnswer Silent();
};

struct FetchRecord {
  std::chrono::milliseconds cacheExpiration{0};
  bool fromCache = false;
};

class RemoteConfigScript {
 public:
  // The server's values (text, as the server sends them). Without them the device profile's
  // "remoteConfig" object serves, each value read as text (true/false, numbers in decimal).
  static void SetServerValues(std::map<std::string, std::string> values);
  static void ClearServerValues();
  static std::map<std::string, std::string> ServerValues();

  // The test's answer wins over the profile's "analytics.fetch" ("success", "failure", "none")
  // and "analytics.fetchLatencySeconds".
  static void SetFetchAnswer(FetchAnswer answer);
  static FetchAnswer CurrentFetchAnswer();

  static const engine::RecentRecords<FetchRecord>& Fetches();
  static const std::map<std::string, std::string>& Defaults();
  static const std::map<std::string, std::string>& ActiveValues();
  static int Activations();
};

}  // namespace platform::firebase
