#pragma once
// The consent platform's information: updated from the platform, kept in the data folder
// ("consent.json") across runs, so CanRequestAds answers from an earlier run before any update.
#include <functional>
#include <memory>
#include <string>

#include "platform/consent/ConsentRequestParameters.h"
#include "platform/consent/FormError.h"

namespace platform::consent {

enum class ConsentStatus : int { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
enum class PrivacyOptionsRequirementStatus : int { Unknown = 0, NotRequired = 1, Required = 2 };
const char* ToString(ConsentStatus status);

class ConsentInformation {
 public:
  // The callback gets nullptr on success; it runs on the main thread.
  static void Update(const ConsentRequestParameters& parameters,
                     std::function<void(std::shared_ptr<FormError>)> onComplete);
  static bool CanRequestAds();
  static ConsentStatus GetConsentStatus();
  static PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus();
  static bool IsConsentFormAvailable();
  // Forgets the stored consent, also on disk.
  static void Reset();
  static std::string StorePath();
};

}  // namespace platform::consent
