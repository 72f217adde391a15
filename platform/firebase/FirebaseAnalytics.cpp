/*
 * Filters analytics events before they are recorded. An event must pass the collection switch and
 * then the name check; its parameters are then tested one by one, and the accepted ones are copied
 * into a list for AnalyticsScript::Accept. A refused event is reported through NoteDropped, while
 * a refused parameter leaves only a warning and the event goes on without it. The switch itself is
 * held by AnalyticsScript, not here.
 */
#include "platform/firebase/FirebaseAnalytics.h"

#include <cctype>

#include "engine/core/Log.h"
#include "platform/firebase/AnalyticsScript.h"

namespace platform::firebase {
namespace {
constexpr size_t kMaxNameLength = 40;
constexpr size_t kMaxValueLength = 100;
constexpr size_t kMaxParameters = 25;

// Empty when the name is acceptable, else why not.
std::string RefusedName(const std::string& name) {
  if (name.empty()) return "it is empty";
  if (name.size() > kMaxNameLength) return "it is longer than 40 characters";
  // The cast is needed because std::isalpha is undefined for negative values, which a plain char
  // can hold for bytes above 127.
  if (!std::isalpha(static_cast<unsigned char>(name[0]))) return "it does not start with a letter";
  for (unsigned char c : name)
    if (!std::isalnum(c) && c != '_') return "it has characters other than letters, digits and '_'";
  // rfind from position 0 can match only at the start, and case counts: "ga_open" is refused,
  // "game_open" and "GA_open" pass.
  for (const char* prefix : {"firebase_", "google_", "ga_"})
    if (name.rfind(prefix, 0) == 0) return std::string("it starts with the reserved prefix ") + prefix;
  return {};
}
}  // namespace

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) { AnalyticsScript::SetCollectionEnabled(enabled); }

void FirebaseAnalytics::LogEvent(const std::string& name) { LogEvent(name, {}); }

void FirebaseAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  if (!AnalyticsScript::CollectionEnabled()) {
    AnalyticsScript::NoteDropped();
    return;
  }
  if (auto why = RefusedName(name); !why.empty()) {
    engine::Log::Warningf("Analytics: event \"{}\" refused: {}", name, why);
    AnalyticsScript::NoteDropped();
    return;
  }
  std::vector<Parameter> kept;
  for (auto& p : parameters) {
    if (auto why = RefusedName(p.Name); !why.empty()) {
      engine::Log::Warningf("Analytics: parameter \"{}\" of event {} dropped: {}", p.Name, name, why);
      continue;
    }
    if (p.Value.size() > kMaxValueLength) {
      engine::Log::Warningf("Analytics: parameter {} of event {} dropped: its value is longer than 100 characters",
                            p.Name, name);
      continue;
    }
    // Tested last so that parameters refused above take no place: of 27 with two bad names, the
    // other 25 are all kept.
    if (kept.size() == kMaxParameters) {
      engine::Log::Warningf("Analytics: parameter {} of event {} dropped: more than 25 parameters", p.Name, name);
      continue;
    }
    kept.push_back(p);
  }
  AnalyticsScript::Accept(name, std::move(kept));
}

}  // namespace platform::firebase
