#pragma once
// The consent dialogue of the ads SDK: updates what the consent platform knows, shows its form
// when one is required, and tells whether ad requests are allowed. Errors are logged and shown
// in the error popup of the scene that placed the controller (one made by code has none).
#include <functional>
#include <optional>
#include <string>

#include "DromelSDK/SDKSingleton.h"
#include "engine/core/GameObject.h"

class GoogleMobileAdsConsentController : public SDKSingleton<GoogleMobileAdsConsentController> {
  ENGINE_COMPONENT(GoogleMobileAdsConsentController, SDKSingleton<GoogleMobileAdsConsentController>)

 public:
  // An error's message, or none when the step went through.
  using Completion = std::function<void(const std::optional<std::string>& error)>;

  void Start() override;

  // Consent kept from an earlier run counts before any update.
  bool CanRequestAds() const;
  void GatherConsent(Completion onComplete);
  void ShowPrivacyOptionsForm(Completion onComplete);
  void ResetConsentInformation();
  void UpdatePrivacyButton() {}
  void UpdateErrorPopup(const std::optional<std::string>& error);

  engine::Ref<engine::GameObject> _errorPopup;

 private:
  // onComplete first, then the error popup with the same text.
  Completion ChainErrorPopup(Completion onComplete);
};
