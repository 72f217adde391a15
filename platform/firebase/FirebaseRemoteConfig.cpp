/*
 * Moves configuration values through three stages held in RemoteConfigState: defaults, fetched and
 * active. A successful fetch fills only the fetched values and raises their version; ActivateAsync
 * copies them to the active ones, and GetValue looks at active first and then at defaults. Until
 * activation, a fetch therefore changes nothing that the game reads.
 */
#include "platform/firebase/FirebaseRemoteConfig.h"

#include "platform/ScriptClock.h"
#include "platform/firebase/FirebaseScript.h"
#include "platform/firebase/RemoteConfigState.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace platform::firebase {

FirebaseRemoteConfig& FirebaseRemoteConfig::DefaultInstance() {
  static FirebaseRemoteConfig instance;
  return instance;
}

Task<void> FirebaseRemoteConfig::SetDefaultsAsync(const std::map<std::string, DefaultValue>& defaults) {
  auto& s = RemoteConfigState::Get();
  s.defaults.clear();
  for (auto& [k, v] : defaults) s.defaults[k] = v.Text();
  return Task<void>::Completed();
}

Task<void> FirebaseRemoteConfig::FetchAsync(std::chrono::milliseconds cacheExpiration) {
  auto& s = RemoteConfigState::Get();
  double now = ScriptClock::Now();
  FetchRecord record{cacheExpiration, false};
  // With a fetch at 10 s and an expiration of 5000 ms, a call at 14 s is served from cache (4000 <
  // 5000) and one at 15 s asks again.
  if (cacheExpiration.count() > 0 && s.lastFetchAt &&
      (now - *s.lastFetchAt) * 1000.0 < static_cast<double>(cacheExpiration.count())) {
    record.fromCache = true;
    s.fetches.push_back(record);
    return Task<void>::Completed();
  }
  s.fetches.push_back(record);

  FetchAnswer answer = RemoteConfigScript::CurrentFetchAnswer();
  TaskCompletionSource<void> source;
  if (answer.kind == FetchAnswer::Kind::NoAnswer) return source.GetTask();
  auto finish = [source, answer]() mutable {
    if (answer.kind == FetchAnswer::Kind::Failure) {
      source.SetException(answer.error);
      return;
    }
    // The network is looked at when the answer would arrive.
    if (!FirebaseScript::IsOnline()) {
      source.SetException("The client is offline.");
      return;
    }
    auto& st = RemoteConfigState::Get();
    // Read when the answer arrives, not when the fetch began, so server values changed during the
    // latency are the ones delivered. Failed or offline answers return earlier and leave values,
    // time and version alone.
    st.fetched = RemoteConfigScript::ServerValues();
    st.lastFetchAt = ScriptClock::Now();
    ++st.fetchedVersion;
    source.SetResult();
  };
  if (answer.latencySeconds > 0)
    ScriptClock::After(answer.latencySeconds, std::move(finish));
  else
    finish();
  return source.GetTask();
}

Task<bool> FirebaseRemoteConfig::ActivateAsync() {
  auto& s = RemoteConfigState::Get();
  ++s.activations;
  // Versions are compared, not contents: two fetches followed by one activation give 2 > 0 and
  // true, and a second activation gives 2 > 2 and false. A fetch that brought identical values
  // still counts as a change.
  bool changed = s.fetchedVersion > s.activeVersion;
  if (changed) {
    s.active = s.fetched;
    s.activeVersion = s.fetchedVersion;
  }
  return Task<bool>::FromResult(changed);
}

ConfigValue FirebaseRemoteConfig::GetValue(const std::string& key) const {
  auto& s = RemoteConfigState::Get();
  if (auto it = s.active.find(key); it != s.active.end()) return {key, it->second, ValueSource::RemoteValue};
  if (auto it = s.defaults.find(key); it != s.defaults.end()) return {key, it->second, ValueSource::DefaultValue};
  return {key, "", ValueSource::StaticValue};
}

}  // namespace platform::firebase
