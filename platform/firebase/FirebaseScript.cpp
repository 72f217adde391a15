/*
 * Scripts the start-up check and the device's connectivity. NoteDependencyCheck takes the answer
 * in force and finishes the task at once, after a latency, or keeps it in the held list until
 * CompleteDependencyChecks. Connectivity comes from a test's setting or else from the profile's
 * reachability and schedule at the current script time. Each change through SetOnline or
 * ClearOnline is passed to DeviceNetwork, and buffered analytics events are delivered if the
 * device is then online.
 */
#include "platform/firebase/FirebaseScript.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "platform/DeviceNetwork.h"
#include "platform/DeviceProfile.h"
#include "platform/ScriptClock.h"
#include "platform/ScriptedAnswer.h"
#include "platform/firebase/AnalyticsScript.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace platform::firebase {
namespace {
struct State {
  ScriptedAnswer<DependencyAnswer> answer;
  std::vector<TaskCompletionSource<DependencyStatus>> held;
  int checks = 0;
  ScriptedAnswer<bool> online;
};
State& S() { return engine::ResettableState<State>(); }

void Finish(TaskCompletionSource<DependencyStatus>& source, const DependencyAnswer& a) {
  switch (a.kind) {
    case DependencyAnswer::Kind::Status: source.SetResult(a.status); break;
    case DependencyAnswer::Kind::Fault: source.SetException(a.error); break;
    case DependencyAnswer::Kind::Cancel: source.SetCanceled(); break;
  }
}

// Starts from the base reachability and lets the latest step already reached replace it, whatever
// the order of the list. With base "wifi" and steps "none" at 10 and "wifi" at 20, time 12 gives
// "none". Malformed steps are skipped.
std::string ReachabilityAt(const nlohmann::json& network, double now) {
  std::string r = network.value("reachability", std::string("wifi"));
  auto it = network.find("schedule");
  if (it == network.end() || !it->is_array()) return r;
  double latest = -1;
  for (auto& step : *it) {
    if (!step.is_object() || !step.contains("at") || !step["at"].is_number()) continue;
    double at = step["at"].get<double>();
    // The small tolerance counts a step as reached at its own time despite rounding; >= lets the
    // later entry win when two steps share a time.
    if (at <= now + 1e-9 && at >= latest) {
      latest = at;
      r = step.value("reachability", r);
    }
  }
  return r;
}

// The latency is read before the status, so a profile with only a latency of 2 answers Available
// after 2 seconds. "fault" and "none" are not status names and are tested before parsing; "none"
// holds the check until it is completed on demand.
DependencyAnswer DependencyFromProfile() {
  const auto& section = DeviceProfile::Section("analytics");
  DependencyAnswer a;
  if (section.contains("checkLatencySeconds") && section["checkLatencySeconds"].is_number())
    a.latencySeconds = section["checkLatencySeconds"].get<double>();
  if (!section.contains("dependencyStatus")) return a;
  const auto& v = section["dependencyStatus"];
  std::string text = v.is_string() ? v.get<std::string>() : std::string();
  if (text == "fault") {
    a.kind = DependencyAnswer::Kind::Fault;
  } else if (text == "none") {
    a.onDemand = true;
  } else if (auto status = ParseDependencyStatus(text)) {
    a.status = *status;
  } else {
    engine::Log::Warningf("Device profile: analytics.dependencyStatus {} is not a status; answering Available",
                          v.dump());
  }
  return a;
}
}  // namespace

DependencyAnswer DependencyAnswer::With(DependencyStatus status, double latencySeconds) {
  DependencyAnswer a;
  a.status = status;
  a.latencySeconds = latencySeconds;
  return a;
}

DependencyAnswer DependencyAnswer::Faulted(std::string error) {
  DependencyAnswer a;
  a.kind = Kind::Fault;
  a.error = std::move(error);
  return a;
}

DependencyAnswer DependencyAnswer::OnDemand(DependencyStatus status) {
  DependencyAnswer a;
  a.status = status;
  a.onDemand = true;
  return a;
}

void FirebaseScript::SetDependencyAnswer(DependencyAnswer answer) { S().answer.Set(std::move(answer)); }

DependencyAnswer FirebaseScript::CurrentDependencyAnswer() { return S().answer.Next(DependencyFromProfile); }

// Empties the held list before finishing anything, so a check started as a result of one finishing
// joins a new list instead of changing the one being walked. The onDemand and latency fields of
// the answer play no part here: two held checks given Faulted() both fault now, and 2 is returned.
int FirebaseScript::CompleteDependencyChecks(std::optional<DependencyAnswer> answer) {
  auto held = std::move(S().held);
  S().held.clear();
  DependencyAnswer a = answer ? *answer : CurrentDependencyAnswer();
  for (auto& source : held) Finish(source, a);
  return static_cast<int>(held.size());
}

void FirebaseScript::NoteDependencyCheck(TaskCompletionSource<DependencyStatus> source) {
  ++S().checks;
  DependencyAnswer a = CurrentDependencyAnswer();
  if (a.onDemand) {
    S().held.push_back(std::move(source));
  } else if (a.latencySeconds > 0) {
    ScriptClock::After(a.latencySeconds, [source, a]() mutable { Finish(source, a); });
  } else {
    Finish(source, a);
  }
}

int FirebaseScript::PendingDependencyChecks() { return static_cast<int>(S().held.size()); }
int FirebaseScript::DependencyChecks() { return S().checks; }

void FirebaseScript::SetOnline(bool online) {
  // Stored first, so that IsOnline already gives the new setting while the calls below run.
  S().online.Set(online);
  DeviceNetwork::Sync();
  if (online) AnalyticsScript::DeliverBuffered();
}

void FirebaseScript::ClearOnline() {
  S().online.Clear();
  DeviceNetwork::Sync();
  // Without the test's setting the profile decides, and it may say offline, so connectivity is
  // asked again before delivering.
  if (IsOnline()) AnalyticsScript::DeliverBuffered();
}

bool FirebaseScript::IsOnline() {
  return S().online.Next(
      [] { return ReachabilityAt(DeviceProfile::Section("network"), ScriptClock::Now()) != "none"; });
}

std::optional<double> FirebaseScript::NextNetworkChange() {
  const auto& network = DeviceProfile::Section("network");
  auto it = network.find("schedule");
  if (it == network.end() || !it->is_array()) return std::nullopt;
  double now = ScriptClock::Now();
  std::optional<double> next;
  for (auto& step : *it)
    if (step.is_object() && step.contains("at") && step["at"].is_number()) {
      double at = step["at"].get<double>();
      // Strictly after now plus the same tolerance as in ReachabilityAt, so a step is either in
      // force or still to come, never both. With steps at 10 and 20, time 10 gives 20.
      if (at > now + 1e-9 && (!next || at < *next)) next = at;
    }
  return next;
}

}  // namespace platform::firebase
