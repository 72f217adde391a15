/*
 * Starts the ads SDK under a three-state flag that the whole process shares. Init tries a start
 * from stored consent and then asks for a consent update, whose answer can lead to the same start.
 * Both callbacks hold only a weak pointer to this object, so a shared_ptr must own it before Init
 * is called; otherwise the lock yields nothing and they return at once.
 */
#include "DromelSDK/GoogleAdmobMediation.h"

#include "DromelSDK/GoogleMobileAdsConsentController.h"
#include "engine/core/Log.h"
#include "platform/ads/MobileAds.h"
#include "platform/consent/ConsentInformation.h"

namespace ads = platform::ads;

std::optional<bool> GoogleAdmobMediation::_isInitialized;
engine::StaticReset GoogleAdmobMediation::resetIsInitialized{[] { _isInitialized.reset(); }};

void GoogleAdmobMediation::Init() {
  ads::MobileAds::SetiOSAppPauseOnBackground(true);
  // Every ad event then arrives on the main thread, where the whole ad layer runs.
  ads::MobileAds::SetRaiseAdEventsOnMainThread(true);
  GoogleMobileAdsConsentController* consent = GoogleMobileAdsConsentController::Instance();
  if (consent && consent->CanRequestAds()) InitializeGoogleMobileAds();
  InitializeGoogleMobileAdsConsent();
}

void GoogleAdmobMediation::InitializeGoogleMobileAds() {
  // Tests whether there is a value, not which one: a start still running (false) blocks a second
  // one just as a finished start (true) does.
  if (_isInitialized.has_value()) return;
  _isInitialized = false;
  engine::Log::Info("Google Mobile Ads Initializing.");
  std::weak_ptr<GoogleAdmobMediation> weak = weak_from_this();
  ads::MobileAds::Initialize([weak](std::shared_ptr<ads::InitializationStatus> status) {
    // The start may finish after the ad manager that asked for it is gone (quit, a test's reset).
    std::shared_ptr<GoogleAdmobMediation> self = weak.lock();
    if (!self) return;
    if (!status) {
      engine::Log::Error("Google Mobile Ads initialization failed.");
      // Back to none, so that a later call can try again; false would turn it away.
      _isInitialized.reset();
      return;
    }
    for (const auto& [name, adapter] : status->getAdapterStatusMap())
      engine::Log::Infof("Adapter {} is {}", name, ads::ToString(adapter.InitializationState));
    engine::Log::Info("Google Mobile Ads initialization complete.");
    // Set before the event is raised, so a handler that asks IsInitialized gets true.
    _isInitialized = true;
    self->onInitDone.Raise();
  });
}

void GoogleAdmobMediation::InitializeGoogleMobileAdsConsent() {
  engine::Log::Info("Google Mobile Ads gathering consent.");
  GoogleMobileAdsConsentController* consent = GoogleMobileAdsConsentController::Instance();
  if (!consent) return;
  std::weak_ptr<GoogleAdmobMediation> weak = weak_from_this();
  consent->GatherConsent([weak](const std::optional<std::string>& error) {
    std::shared_ptr<GoogleAdmobMediation> self = weak.lock();
    if (!self) return;
    if (error)
      engine::Log::Error("Failed to gather consent with error: " + *error);
    else
      engine::Log::Info(std::string("Google Mobile Ads consent updated: ") +
                        platform::consent::ToString(platform::consent::ConsentInformation::GetConsentStatus()));
    // Looked up again because the answer comes later. An error does not end the matter:
    // CanRequestAds alone decides, so consent kept from earlier can still start the SDK.
    GoogleMobileAdsConsentController* now = GoogleMobileAdsConsentController::Instance();
    if (now && now->CanRequestAds()) self->InitializeGoogleMobileAds();
  });
}
