#include "platform/ads/AdsScript.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "platform/DeviceProfile.h"
#include "platform/ScriptedAnswer.h"
#include "platform/ads/MobileAds.h"

namespace platform::ads {
namespace {
struct State {
  std::map<std::string, ScriptedAnswer<LoadAnswer>> loads;
  std::map<std::string, ScriptedAnswer<ShowAnswer>> shows;
  ScriptedAnswer<InitAnswer> init;
  engine::RecentRecords<std::string> calls;
  engine::RecentRecords<RequestRecord> requests;
  // Token, unit id and tap handler, in order of registration; Click relies on that order.
  std::vector<std::pair<int, std::pair<std::string, std::function<void()>>>> clickables;
  // Tokens start at 1 because the ad classes hold 0 when nothing is registered.
  int nextToken = 1;
  int serial = 1;
};
State& S() { return engine::ResettableState<State>(); }

// A missing key falls back silently; a value of the wrong type also falls back but logs a warning.
// Str and Bool follow the same rule.
double Num(const nlohmann::json& j, const char* key, double fallback, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (it->is_number()) return it->get<double>();
  engine::Log::Warningf("Device profile {}.{} is not a number; using {}", where, key, fallback);
  return fallback;
}
std::string Str(const nlohmann::json& j, const char* key, const std::string& fallback, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (it->is_string()) return it->get<std::string>();
  engine::Log::Warningf("Device profile {}.{} is not a text; using \"{}\"", where, key, fallback);
  return fallback;
}
bool Bool(const nlohmann::json& j, const char* key, bool fallback, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (it->is_boolean()) return it->get<bool>();
  engine::Log::Warningf("Device profile {}.{} is not true or false; using {}", where, key, fallback);
  return fallback;
}

// Drops the fraction before the range check, so 2.9 gives PublisherProvided, while 4 gives
// Unknown.
AdValue::PrecisionType Precision(double v) {
  int p = static_cast<int>(v);
  return p >= 0 && p <= 3 ? static_cast<AdValue::PrecisionType>(p) : AdValue::PrecisionType::Unknown;
}

// Builds the answer in layers: LoadAnswer's own defaults, then the profile's default keys, then
// the unit's entry, with the value so far as the fallback. With defaultLatencySeconds 2 and a unit
// holding only fill false, the result is NoFill after 2 seconds with error code 3.
LoadAnswer FromProfile(const std::string& unitId) {
  const auto& ads = DeviceProfile::Section("ads");
  LoadAnswer a;
  bool fill = Bool(ads, "defaultFill", true, "ads");
  a.latencySeconds = Num(ads, "defaultLatencySeconds", 0.5, "ads");
  a.adSourceName = Str(ads, "defaultAdapter", a.adSourceName, "ads");
  a.value.Value = static_cast<std::int64_t>(Num(ads, "defaultValueMicros", 1500, "ads"));
  const nlohmann::json* unit = nullptr;
  if (auto units = ads.find("units"); units != ads.end() && units->is_object()) {
    if (auto u = units->find(unitId); u != units->end()) {
      if (u->is_object())
        unit = &*u;
      else
        engine::Log::Warningf("Device profile ads.units[\"{}\"] is not an object; using the defaults", unitId);
    }
  }
  if (unit) {
    std::string where = "ads.units[\"" + unitId + "\"]";
    fill = Bool(*unit, "fill", fill, where);
    a.latencySeconds = Num(*unit, "latencySeconds", a.latencySeconds, where);
    // The adapter may be plain text for the source name or an object; an id or instance name left
    // empty here is filled in by NextLoad.
    if (auto ad = unit->find("adapter"); ad != unit->end()) {
      if (ad->is_string()) {
        a.adSourceName = ad->get<std::string>();
      } else if (ad->is_object()) {
        a.adSourceName = Str(*ad, "sourceName", a.adSourceName, where + ".adapter");
        a.adSourceId = Str(*ad, "sourceId", "", where + ".adapter");
        a.adSourceInstanceName = Str(*ad, "instanceName", "", where + ".adapter");
      } else {
        engine::Log::Warningf("Device profile {}.adapter is neither a text nor an object; using \"{}\"", where,
                              a.adSourceName);
      }
    }
    a.errorCode = static_cast<int>(Num(*unit, "errorCode", a.errorCode, where));
    a.errorMessage = Str(*unit, "errorMessage", a.errorMessage, where);
    a.value.Value = static_cast<std::int64_t>(Num(*unit, "valueMicros", static_cast<double>(a.value.Value), where));
    a.value.Precision = Precision(Num(*unit, "precision", static_cast<int>(a.value.Precision), where));
    a.value.CurrencyCode = Str(*unit, "currencyCode", a.value.CurrencyCode, where);
    // The text none wins over fill; other values leave the choice to fill below.
    if (Str(*unit, "answer", "", where) == "none") a.kind = LoadAnswer::Kind::NoAnswer;
  }
  if (a.kind != LoadAnswer::Kind::NoAnswer) a.kind = fill ? LoadAnswer::Kind::Fill : LoadAnswer::Kind::NoFill;
  return a;
}

InitAnswer InitFromProfile() {
  InitAnswer a;
  const auto& ads = DeviceProfile::Section("ads");
  auto it = ads.find("initialize");
  if (it == ads.end()) return a;
  if (!it->is_object()) {
    engine::Log::Warning("Device profile ads.initialize is not an object; starting normally");
    return a;
  }
  auto answer = Str(*it, "answer", "success", "ads.initialize");
  if (answer == "failure")
    a.kind = InitAnswer::Kind::Failure;
  else if (answer == "none")
    a.kind = InitAnswer::Kind::NoAnswer;
  else if (answer != "success")
    engine::Log::Warningf(
        "Device profile ads.initialize.answer \"{}\" is not success, failure or none; starting normally", answer);
  a.latencySeconds = Num(*it, "latencySeconds", 0, "ads.initialize");
  if (auto ad = it->find("adapters"); ad != it->end() && ad->is_object()) {
    // The listed adapters replace the default one, so an empty object leaves none. An adapter
    // counts as ready only for the exact text ready.
    a.adapters.clear();
    for (auto& [name, state] : ad->items())
      a.adapters[name] =
          state.is_string() && state.get<std::string>() == "ready" ? AdapterState::Ready : AdapterState::NotReady;
  }
  return a;
}
}  // namespace

LoadAnswer LoadAnswer::Filled(double latencySeconds, std::string adSourceName) {
  LoadAnswer a;
  a.latencySeconds = latencySeconds;
  a.adSourceName = std::move(adSourceName);
  return a;
}

// Any error code uses the NoFill kind, which the loaders report as a failure carrying that code.
LoadAnswer LoadAnswer::Failed(double latencySeconds, int code, std::string message) {
  LoadAnswer a;
  a.kind = Kind::NoFill;
  a.latencySeconds = latencySeconds;
  a.errorCode = code;
  a.errorMessage = std::move(message);
  return a;
}

// The loaders return on this kind without scheduling anything, so the caller's callback never
// runs.
LoadAnswer LoadAnswer::Silent() {
  LoadAnswer a;
  a.kind = Kind::NoAnswer;
  return a;
}

void AdsScript::QueueLoad(const std::string& unitId, LoadAnswer answer) { S().loads[unitId].Queue(std::move(answer)); }
void AdsScript::QueueShow(const std::string& unitId, ShowAnswer answer) { S().shows[unitId].Queue(std::move(answer)); }
void AdsScript::SetInitAnswer(InitAnswer answer) { S().init.Set(std::move(answer)); }

LoadAnswer AdsScript::NextLoad(const std::string& unitId) {
  LoadAnswer a = S().loads[unitId].Next([&] { return FromProfile(unitId); });
  // Names are derived after the answer is chosen, so queued and profile answers both get them: the
  // source AdMob Network yields AdMob Network source and AdMob Network (default).
  if (a.adSourceId.empty()) a.adSourceId = a.adSourceName + " source";
  if (a.adSourceInstanceName.empty()) a.adSourceInstanceName = a.adSourceName + " (default)";
  return a;
}

ShowAnswer AdsScript::NextShow(const std::string& unitId) {
  return S().shows[unitId].Next([] { return ShowAnswer{}; });
}

InitAnswer AdsScript::Init() { return S().init.Next(InitFromProfile); }

bool AdsScript::Click(const std::string& unitId) {
  // Walks a copy, because a tap handler may register or remove clickables and so invalidate the
  // iterators. Going backwards picks the newest registration for the unit.
  auto copy = S().clickables;
  for (auto it = copy.rbegin(); it != copy.rend(); ++it) {
    if (it->second.first != unitId) continue;
    it->second.second();
    return true;
  }
  return false;
}

const engine::RecentRecords<std::string>& AdsScript::Calls() { return S().calls; }

// Counts within the kept records only, by plain text prefix, so a call on unit a1 also matches a
// prefix ending in a.
int AdsScript::CountCalls(std::string_view prefix) {
  int n = 0;
  for (auto& c : S().calls)
    if (std::string_view(c).starts_with(prefix)) ++n;
  return n;
}

const engine::RecentRecords<RequestRecord>& AdsScript::Requests() { return S().requests; }

void AdsScript::Record(std::string call) { S().calls.push_back(std::move(call)); }

void AdsScript::RecordRequest(const std::string& format, const std::string& unitId) {
  // Tags are stored as text at request time, so a later configuration change leaves earlier
  // records as they were.
  auto config = MobileAds::GetRequestConfiguration();
  S().requests.push_back(
      {format, unitId, ToString(config.tagForChildDirectedTreatment), ToString(config.tagForUnderAgeOfConsent)});
}

int AdsScript::RegisterClickable(const std::string& unitId, std::function<void()> click) {
  int token = S().nextToken++;
  S().clickables.push_back({token, {unitId, std::move(click)}});
  return token;
}

void AdsScript::UnregisterClickable(int token) {
  std::erase_if(S().clickables, [token](const auto& c) { return c.first == token; });
}

int AdsScript::NextSerial() { return S().serial++; }

}  // namespace platform::ads
