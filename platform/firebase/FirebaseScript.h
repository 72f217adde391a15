#pragma once
// The script face shared by the service family: how the start-up check answers and whether the
// device is online. A test's settings come first, then the device profile ("analytics",
// "network"). Connectivity decides when analytics events are delivered and whether a remote
// configuration fetch can reach the server.
#include <optional>
#include <string>
#include <vector>

#include "platform/firebase/DependencyStatus.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace platform::firebase {

struct DependencyAnswer {
  enum class Kind { Status, Fault, Cancel };
  Kind kind = Kind::Status;
  DependencyStatus status = DependencyStatus::Available;
  std::string error = "The dependency check failed.";
  // Held until CompleteDependencyChecks (latency is then not used).
  bool onDemand = false;
  // Script-clock seconds before the answer; 0 answers at once.
  double latencySeconds = 0;

  static DependencyAnswer With(DependencyStatus status, double latencySeconds = 0);
  static DependencyAnswer Faulted(std::string error = "The dependency check failed.");
  static DependencyAnswer OnDemand(DependencyStatus status = DependencyStatus::Available);
};

class FirebaseScript {
 public:
  static void SetDependencyAnswer(DependencyAnswer answer);
  // The answer in force: the test's, else the profile's "analytics.dependencyStatus" (a status
  // name or "fault") and "analytics.checkLatencySeconds".
  static DependencyAnswer CurrentDependencyAnswer();
  // Finishes every check held on demand with `answer` (the one in force when none is given).
  // Returns how many were finished.
  static int CompleteDependencyChecks(std::optional<DependencyAnswer> answer = std::nullopt);
  static int PendingDependencyChecks();
  static int DependencyChecks();

  // Connectivity: a test's setting wins over the profile's "network" (its "reachability" and its
  // time "schedule" on the script clock). Going online delivers buffered analytics events.
  // engine::Application's reachability follows (DeviceNetwork).
  static void SetOnline(bool online);
  static void ClearOnline();
  static bool IsOnline();
  // Script-clock time of the next scheduled change of the profile's reachability, if any.
  static std::optional<double> NextNetworkChange();

  // Used by FirebaseApp: answers one start-up check as scripted.
  static void NoteDependencyCheck(TaskCompletionSource<DependencyStatus> source);
};

}  // namespace platform::firebase
