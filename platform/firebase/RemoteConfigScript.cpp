/*
 * Supplies the server's side of remote configuration and exposes what the client did. Server
 * values and fetch answers come from a test or else from the device profile, whose values are
 * turned into text. FirebaseRemoteConfig reads both through this class and writes its results to
 * the shared RemoteConfigState, which the accessors at the end read back.
 */
#include "platform/firebase/RemoteConfigScript.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "platform/DeviceProfile.h"
#include "platform/firebase/RemoteConfigState.h"

namespace platform::firebase {
namespace {
// Assigning a fresh state resets each field at once, including the versions and the last fetch
// time, so no cached fetch outlives a reset.
engine::StaticReset resetRemoteConfig{[] { RemoteConfigState::Get() = RemoteConfigState{}; }};

// Strings are taken directly because dump() would put quotes around them; the number 5 becomes "5"
// and true becomes "true".
std::string AsText(const nlohmann::json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  return v.dump();
}

std::map<std::string, std::string> ServerValuesFromProfile() {
  std::map<std::string, std::string> out;
  const auto& section = DeviceProfile::Section("remoteConfig");
  if (!section.is_object()) {
    engine::Log::Warning("Device profile: remoteConfig is not an object; the server defines no keys");
    return out;
  }
  for (auto& [k, v] : section.items()) {
    // A skipped key is simply absent from the server's values, so once activated it reads as its
    // default, not as text such as "null".
    if (v.is_object() || v.is_array() || v.is_null()) {
      engine::Log::Warningf("Device profile: remoteConfig.{} is not a plain value; skipped", k);
      continue;
    }
    out[k] = AsText(v);
  }
  return out;
}

// Fetch behaviour is read from the "analytics" section, while the values come from "remoteConfig".
// The latency is kept for a failure too, and an unknown kind succeeds with a warning.
FetchAnswer FetchFromProfile() {
  const auto& section = DeviceProfile::Section("analytics");
  FetchAnswer a;
  if (section.contains("fetchLatencySeconds") && section["fetchLatencySeconds"].is_number())
    a.latencySeconds = section["fetchLatencySeconds"].get<double>();
  std::string kind =
      section.contains("fetch") && section["fetch"].is_string() ? section["fetch"].get<std::string>() : "success";
  if (kind == "failure") {
    a.kind = FetchAnswer::Kind::Failure;
  } else if (kind == "none") {
    a.kind = FetchAnswer::Kind::NoAnswer;
  } else if (kind != "success") {
    engine::Log::Warningf("Device profile: analytics.fetch \"{}\" is not success, failure or none; succeeding", kind);
  }
  return a;
}
}  // namespace

RemoteConfigState& RemoteConfigState::Get() {
  static RemoteConfigState s;
  return s;
}

FetchAnswer FetchAnswer::Succeed(double latencySeconds) {
  FetchAnswer a;
  a.latencySeconds = latencySeconds;
  return a;
}

FetchAnswer FetchAnswer::Fail(std::string error, double latencySeconds) {
  FetchAnswer a;
  a.kind = Kind::Failure;
  a.error = std::move(error);
  a.latencySeconds = latencySeconds;
  return a;
}

// The fetch is still recorded, but its task stays unfinished and no version changes, which lets a
// test exercise a game's own timeout.
FetchAnswer FetchAnswer::Silent() {
  FetchAnswer a;
  a.kind = Kind::NoAnswer;
  return a;
}

void RemoteConfigScript::SetServerValues(std::map<std::string, std::string> values) {
  RemoteConfigState::Get().server.Set(std::move(values));
}

// Affects later fetches only; values already fetched or activated stay as they are.
void RemoteConfigScript::ClearServerValues() { RemoteConfigState::Get().server.Clear(); }

std::map<std::string, std::string> RemoteConfigScript::ServerValues() {
  return RemoteConfigState::Get().server.Next(ServerValuesFromProfile);
}

void RemoteConfigScript::SetFetchAnswer(FetchAnswer answer) { RemoteConfigState::Get().answer.Set(std::move(answer)); }

FetchAnswer RemoteConfigScript::CurrentFetchAnswer() { return RemoteConfigState::Get().answer.Next(FetchFromProfile); }

// These accessors return references to the live state, so later client calls show through them;
// copy the result to compare before and after.
const engine::RecentRecords<FetchRecord>& RemoteConfigScript::Fetches() { return RemoteConfigState::Get().fetches; }
const std::map<std::string, std::string>& RemoteConfigScript::Defaults() { return RemoteConfigState::Get().defaults; }
const std::map<std::string, std::string>& RemoteConfigScript::ActiveValues() { return RemoteConfigState::Get().active; }
int RemoteConfigScript::Activations() { return RemoteConfigState::Get().activations; }

}  // namespace platform::firebase
