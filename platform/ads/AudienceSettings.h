#pragma once
// The child-audience settings of the game: read from the app's resource "AdsAudienceSettings"
// (a JSON object), then overridden by the device profile's "ads.audience" object. The consent request carries the
// under-age tag, the ads requests the child-directed treatment.
#include <nlohmann/json.hpp>

#include <string>

#include "platform/ads/RequestConfiguration.h"

namespace platform::ads {

struct AudienceSettings {
  bool tagForUnderAgeOfConsent = false;
  TagForChildDirectedTreatment tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;

  // Read once per process (the test world's reset reads again).
  static const AudienceSettings& Current();
  static void Reload();
  // Applies the keys present in `json` on top of `base`; bad values are logged and skipped.
  static AudienceSettings Apply(const nlohmann::json& json, AudienceSettings base, const std::string& origin);
  static constexpr const char* AssetName = "AdsAudienceSettings";
};

}  // namespace platform::ads
