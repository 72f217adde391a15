#pragma once
// The attribution client's ad-revenue report. A report it cannot take (no monetization network, a
// currency that is not a three-letter code, a revenue that is negative or not a number, or a
// failure the script asks for) is logged as a warning and answered false; the game need not look.
#include <map>
#include <string>

#include "platform/attribution/MediationNetwork.h"

namespace platform::attribution {

class AttributionClient {
 public:
  static bool LogAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediationNetwork,
                           const std::string& currencyIso4217Code, double revenue,
                           const std::map<std::string, std::string>& additionalParameters = {});
};

}  // namespace platform::attribution
