/*
 * Builds the audience settings from two JSON sources and caches the result. Current reads on first
 * use, Reload reads again, and a static reset empties the cache. Both sources go through Apply,
 * which changes just the keys it can read, so a bad value leaves the earlier setting in place.
 */
#include "platform/ads/AudienceSettings.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/resources/Resources.h"
#include "platform/DeviceProfile.h"

namespace platform::ads {
namespace {
std::optional<AudienceSettings>& Cached() {
  static std::optional<AudienceSettings> cached;
  return cached;
}
engine::StaticReset resetAudience{[] { Cached().reset(); }};

AudienceSettings ReadAll() {
  AudienceSettings settings;
  auto asset = engine::Resources::LoadTextAsset(AudienceSettings::AssetName);
  if (!asset) {
    engine::Log::Warningf("Ads audience settings {} could not be read; using the defaults",
                          AudienceSettings::AssetName);
  } else {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check catches.
    auto json = nlohmann::json::parse(asset->text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
      engine::Log::Warningf("Ads audience settings {} is not a JSON object; using the defaults",
                            AudienceSettings::AssetName);
    else
      settings = AudienceSettings::Apply(json, settings, AudienceSettings::AssetName);
  }
  // The profile goes second and so wins key by key: if the asset tags child treatment true and the
  // profile sets only the under-age tag, the child tag stays True.
  const auto& ads = DeviceProfile::Section("ads");
  if (auto it = ads.find("audience"); it != ads.end()) {
    if (it->is_object())
      settings = AudienceSettings::Apply(*it, settings, "device profile ads.audience");
    else
      engine::Log::Warning("Device profile ads.audience is not an object; ignored");
  }
  return settings;
}
}  // namespace

AudienceSettings AudienceSettings::Apply(const nlohmann::json& json, AudienceSettings base, const std::string& origin) {
  if (auto it = json.find("tagForUnderAgeOfConsent"); it != json.end()) {
    if (it->is_boolean())
      base.tagForUnderAgeOfConsent = it->get<bool>();
    else
      engine::Log::Warningf("{}: tagForUnderAgeOfConsent must be true or false; kept {}", origin,
                            base.tagForUnderAgeOfConsent);
  }
  if (auto it = json.find("tagForChildDirectedTreatment"); it != json.end()) {
    // A JSON true and the text true mean the same; types other than text and boolean become a
    // question mark, which matches no case and so logs the warning.
    std::string v = it->is_string()    ? it->get<std::string>()
                    : it->is_boolean() ? (it->get<bool>() ? "true" : "false")
                                       : "?";
    if (v == "unspecified")
      base.tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
    else if (v == "true")
      base.tagForChildDirectedTreatment = TagForChildDirectedTreatment::True;
    else if (v == "false")
      base.tagForChildDirectedTreatment = TagForChildDirectedTreatment::False;
    else
      engine::Log::Warningf("{}: tagForChildDirectedTreatment must be \"unspecified\", \"true\" or \"false\"; kept {}",
                            origin, ToString(base.tagForChildDirectedTreatment));
  }
  return base;
}

// The reference points into the cache: Reload changes what it shows, and it must not be held
// across a static reset.
const AudienceSettings& AudienceSettings::Current() {
  auto& c = Cached();
  if (!c) c = ReadAll();
  return *c;
}

void AudienceSettings::Reload() { Cached() = ReadAll(); }

}  // namespace platform::ads
