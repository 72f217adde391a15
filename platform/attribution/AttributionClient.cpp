/*
 * Checks an ad-revenue report, asks AttributionScript for a scripted failure and records the
 * report there with its outcome, accepted or not. The caller gets back whether it was accepted.
 */
#include "platform/attribution/AttributionClient.h"

#include <cctype>
#include <cmath>

#include "engine/core/Log.h"
#include "platform/attribution/AttributionScript.h"

namespace platform::attribution {
namespace {
// Checks the form only: "USD" passes, "usd" and "US" do not, and any three capitals are taken as a
// code.
bool IsCurrencyCode(const std::string& code) {
  if (code.size() != 3) return false;
  for (unsigned char c : code)
    if (!std::isupper(c)) return false;
  return true;
}
}  // namespace

bool AttributionClient::LogAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediationNetwork,
                                     const std::string& currencyIso4217Code, double revenue,
                                     const std::map<std::string, std::string>& additionalParameters) {
  AdRevenueRecord r{
      monetizationNetwork, mediationNetwork, currencyIso4217Code, revenue, additionalParameters, false, {}};
  // The first check that fails gives the reason. The script is asked last, only for a report that
  // is sound in itself.
  if (monetizationNetwork.empty())
    r.Failure = "the monetization network is empty";
  else if (!IsCurrencyCode(currencyIso4217Code))
    r.Failure = "\"" + currencyIso4217Code + "\" is not an ISO 4217 currency code";
  else if (!std::isfinite(revenue) || revenue < 0)
    r.Failure = "the revenue is negative or not a number";
  else if (auto scripted = AttributionScript::CurrentFailure())
    r.Failure = *scripted;
  r.Accepted = r.Failure.empty();
  if (!r.Accepted)
    engine::Log::Warningf("Attribution: ad revenue from {} not sent: {}", monetizationNetwork, r.Failure);
  // Read out here because r is moved away on the next line.
  bool accepted = r.Accepted;
  AttributionScript::Record(std::move(r));
  return accepted;
}

}  // namespace platform::attribution
