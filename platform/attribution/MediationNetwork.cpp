/*
 * Maps each mediation value to its reported identifier.
 */
#include "platform/attribution/MediationNetwork.h"

namespace platform::attribution {

const char* ToString(MediationNetwork network) {
  switch (network) {
    case MediationNetwork::GoogleAdMob: return "googleadmob";
    case MediationNetwork::AppLovinMax: return "applovinmax";
    case MediationNetwork::IronSource: return "ironsource";
    case MediationNetwork::Unity: return "unity";
    case MediationNetwork::Custom: return "custom_mediation";
    case MediationNetwork::DirectMonetization: return "direct_monetization_network";
  }
  // Reached only by a value outside the enumerators, such as a cast integer. Without a default
  // case, compilers can warn about a new enumerator.
  return "custom_mediation";
}

}  // namespace platform::attribution
