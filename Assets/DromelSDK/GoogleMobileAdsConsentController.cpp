/*
 * Runs the consent steps as nested platform callbacks that end in one chained completion.
 * GatherConsent updates the consent information and goes on to a form only when requests are still
 * not allowed; ShowPrivacyOptionsForm goes straight to its form. The callbacks test a reference to
 * the controller before they go on, so the caller's completion is not called once the controller
 * is gone.
 */
#include "DromelSDK/GoogleMobileAdsConsentController.h"

#include "engine/core/Log.h"
#include "platform/ads/AudienceSettings.h"
#include "platform/consent/ConsentForm.h"
#include "platform/consent/ConsentInformation.h"

namespace consent = platform::consent;

namespace {
std::optional<std::string> MessageOf(const std::shared_ptr<consent::FormError>& error) {
  // A null error means the step went through and becomes none, as Completion expects.
  if (!error) return std::nullopt;
  return error->Message;
}
}  // namespace

void GoogleMobileAdsConsentController::Start() {
  if (_errorPopup) _errorPopup->SetActive(false);
}

bool GoogleMobileAdsConsentController::CanRequestAds() const { return consent::ConsentInformation::CanRequestAds(); }

// The returned function owns the callback, so it can be copied into the nested platform callbacks
// and outlive this call. The controller is looked up only after the callback has run, since the
// callback might have destroyed it.
GoogleMobileAdsConsentController::Completion GoogleMobileAdsConsentController::ChainErrorPopup(Completion onComplete) {
  engine::Ref<GoogleMobileAdsConsentController> self(this);
  return [self, onComplete = std::move(onComplete)](const std::optional<std::string>& error) {
    if (onComplete) onComplete(error);
    if (GoogleMobileAdsConsentController* c = self.get()) c->UpdateErrorPopup(error);
  };
}

void GoogleMobileAdsConsentController::GatherConsent(Completion onComplete) {
  engine::Log::Info("Gathering consent.");
  consent::ConsentRequestParameters parameters;
  // The child-audience tag is a setting of the build (false unless it says otherwise).
  parameters.tagForUnderAgeOfConsent = platform::ads::AudienceSettings::Current().tagForUnderAgeOfConsent;
  parameters.consentDebugSettings.debugGeography = consent::DebugGeography::Disabled;
  Completion chain = ChainErrorPopup(std::move(onComplete));
  engine::Ref<GoogleMobileAdsConsentController> self(this);
  consent::ConsentInformation::Update(parameters, [self, chain](std::shared_ptr<consent::FormError> error) {
    // An answer that arrives after the controller is gone (quit, a test's reset) changes nothing.
    if (!self) return;
    if (error) {
      chain(error->Message);
      return;
    }
    // When the update alone is enough, the chain ends here without an error and no form is loaded.
    if (consent::ConsentInformation::CanRequestAds()) {
      chain(std::nullopt);
      return;
    }
    consent::ConsentForm::LoadAndShowConsentFormIfRequired(
        [self, chain](std::shared_ptr<consent::FormError> formError) {
          if (self) chain(MessageOf(formError));
        });
  });
}

void GoogleMobileAdsConsentController::ShowPrivacyOptionsForm(Completion onComplete) {
  engine::Log::Info("Showing privacy options form.");
  Completion chain = ChainErrorPopup(std::move(onComplete));
  engine::Ref<GoogleMobileAdsConsentController> self(this);
  consent::ConsentForm::ShowPrivacyOptionsForm([self, chain](std::shared_ptr<consent::FormError> error) {
    if (self) chain(MessageOf(error));
  });
}

void GoogleMobileAdsConsentController::ResetConsentInformation() { consent::ConsentInformation::Reset(); }

void GoogleMobileAdsConsentController::UpdateErrorPopup(const std::optional<std::string>& error) {
  // None or an empty text leaves the popup as it is, so a later success does not hide one already
  // shown.
  if (error && !error->empty() && _errorPopup) _errorPopup->SetActive(true);
}
