#pragma once
// The script face of the consent platform: how updates answer (queued answers first, then the
// device profile's "consent" section), a failing form, and a record of the recent calls.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RecentRecords.h"
#include "platform/consent/ConsentRequestParameters.h"

namespace platform::consent {

struct UpdateAnswer {
  enum class Kind { Success, Error, NoAnswer };
  Kind kind = Kind::Success;
  double latencySeconds = 0;
  int errorCode = 2;
  std::string errorMessage = "Error making request.";
};

// What one update carried.
struct UpdateRecord {
  bool tagForUnderAgeOfConsent = false;
  DebugGeography debugGeography = DebugGeography::Disabled;
};

class ConsentScript {
 public:
  static void QueueUpdate(UpdateAnswer answer);
  // The next consent or privacy form fails to load with this message.
  static void FailNextForm(std::string message);

  static const engine::RecentRecords<std::string>& Calls();
  static const engine::RecentRecords<UpdateRecord>& Updates();

  // Used by the consent platform.
  static UpdateAnswer NextUpdate();
  static std::optional<std::string> TakeFormFailure();
  static void Record(std::string call);
  static void RecordUpdate(const ConsentRequestParameters& parameters);
};

}  // namespace platform::consent
