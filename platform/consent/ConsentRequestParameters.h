#pragma once
// What the game sends with a consent information update.
#include <string>
#include <vector>

namespace platform::consent {

// Codes as the consent platform numbers them.
enum class DebugGeography : int { Disabled = 0, EEA = 1, NotEEA = 2 };

struct ConsentDebugSettings {
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  ConsentDebugSettings consentDebugSettings;
};

}  // namespace platform::consent
