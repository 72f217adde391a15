/*
 * Holds the scripted failure and the recent revenue reports in one resettable state.
 * AttributionClient asks CurrentFailure before it accepts a report, then hands the report to
 * Record whatever the outcome.
 */
#include "platform/attribution/AttributionScript.h"

#include "engine/core/Statics.h"
#include "platform/DeviceProfile.h"
#include "platform/ScriptedAnswer.h"

namespace platform::attribution {
namespace {
struct State {
  ScriptedAnswer<std::optional<std::string>> failure;
  engine::RecentRecords<AdRevenueRecord> reports;
};
State& S() { return engine::ResettableState<State>(); }
}  // namespace

void AttributionScript::SetFailure(std::optional<std::string> reason) {
  // LogAdRevenue reads an empty failure text as accepted, so an empty reason gets a default text
  // here.
  if (reason && reason->empty()) reason = "The ad revenue could not be sent.";
  S().failure.Set(std::move(reason));
}

std::optional<std::string> AttributionScript::CurrentFailure() {
  return S().failure.Next([]() -> std::optional<std::string> {
    const auto& section = DeviceProfile::Section("attribution");
    // Only a JSON true makes reports fail; a missing key, the text "true" or the number 1 does
    // not.
    if (section.contains("fail") && section["fail"].is_boolean() && section["fail"].get<bool>())
      return std::string("The ad revenue could not be sent.");
    return std::nullopt;
  });
}

const engine::RecentRecords<AdRevenueRecord>& AttributionScript::Reports() { return S().reports; }

std::vector<AdRevenueRecord> AttributionScript::AcceptedReports() {
  std::vector<AdRevenueRecord> out;
  for (auto& r : S().reports)
    if (r.Accepted) out.push_back(r);
  return out;
}

void AttributionScript::Record(AdRevenueRecord record) { S().reports.push_back(std::move(record)); }

}  // namespace platform::attribution
