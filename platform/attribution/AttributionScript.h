#pragma once
// The script face of the attribution client: the recent reports it received, taken or not, and a switch
// that makes reports fail (the test's wins over the profile's "attribution.fail").
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RecentRecords.h"
#include "platform/attribution/MediationNetwork.h"

namespace platform::attribution {

struct AdRevenueRecord {
  std::string MonetizationNetwork;
  MediationNetwork Mediation = MediationNetwork::GoogleAdMob;
  std::string Currency;
  double Revenue = 0;
  std::map<std::string, std::string> Parameters;
  bool Accepted = false;
  std::string Failure;  // why it was not taken
};

class AttributionScript {
 public:
  // An empty reason clears the scripted failure.
  static void SetFailure(std::optional<std::string> reason);
  static std::optional<std::string> CurrentFailure();
  static const engine::RecentRecords<AdRevenueRecord>& Reports();
  static std::vector<AdRevenueRecord> AcceptedReports();

  static void Record(AdRevenueRecord record);
};

}  // namespace platform::attribution
