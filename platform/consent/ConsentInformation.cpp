/*
 * Runs the consent update and answers from its result. Update records the request, takes a
 * scripted answer and applies it to ConsentStore after the answer's latency; the getters read that
 * same state. An Obtained status survives an update inside the EEA, unless the user is tagged as
 * under age, while an update outside it turns the status into NotRequired.
 */
#include "platform/consent/ConsentInformation.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "platform/DeviceProfile.h"
#include "platform/ScriptClock.h"
#include "platform/consent/ConsentScript.h"
#include "platform/consent/ConsentStore.h"

namespace platform::consent {
namespace {
// A debug geography of EEA or NotEEA decides before the profile is read. An unknown region counts
// as the EEA, where a form can be required: "us" logs a warning and returns true.
bool RegionIsEea(DebugGeography debug) {
  if (debug == DebugGeography::EEA) return true;
  if (debug == DebugGeography::NotEEA) return false;
  const auto& consent = DeviceProfile::Section("consent");
  auto region = consent.value("region", std::string("eea"));
  if (region == "eea") return true;
  if (region != "other")
    engine::Log::Warningf("Device profile consent.region \"{}\" is not eea or other; taking eea", region);
  return region != "other";
}
}  // namespace

const char* ToString(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
    default: return "Unknown";
  }
}

void ConsentInformation::Update(const ConsentRequestParameters& parameters,
                                std::function<void(std::shared_ptr<FormError>)> onComplete) {
  ConsentScript::Record(fmt::format("ConsentInformation.Update underAgeOfConsent={} debugGeography={}",
                                    parameters.tagForUnderAgeOfConsent,
                                    static_cast<int>(parameters.consentDebugSettings.debugGeography)));
  ConsentScript::RecordUpdate(parameters);
  auto answer = ConsentScript::NextUpdate();
  // The callback is dropped here and never runs, as with a platform that stays silent.
  if (answer.kind == UpdateAnswer::Kind::NoAnswer) return;
  // The parameters are captured by copy, since the caller's object may be gone when the answer
  // comes.
  ScriptClock::After(answer.latencySeconds, [answer, parameters, onComplete = std::move(onComplete)] {
    // An error leaves the state as it was, so consent stored by an earlier run still counts.
    if (answer.kind == UpdateAnswer::Kind::Error) {
      if (onComplete) onComplete(std::make_shared<FormError>(FormError{answer.errorCode, answer.errorMessage}));
      return;
    }
    auto& s = ConsentStore::State();
    s.updated = true;
    s.inEea = RegionIsEea(parameters.consentDebugSettings.debugGeography);
    if (!s.inEea || parameters.tagForUnderAgeOfConsent) {
      // Outside the EEA, and for a user under the age of consent, no form is asked for.
      s.status = ConsentStatus::NotRequired;
      s.canRequestAds = true;
    } else if (s.status != ConsentStatus::Obtained) {
      // This also takes back a NotRequired from an earlier update, for example when the region
      // changes from other to eea: ads then wait for the form.
      s.status = ConsentStatus::Required;
      s.canRequestAds = false;
    }
    ConsentStore::Save();
    if (onComplete) onComplete(nullptr);
  });
}

bool ConsentInformation::CanRequestAds() { return ConsentStore::State().canRequestAds; }

ConsentStatus ConsentInformation::GetConsentStatus() { return ConsentStore::State().status; }

PrivacyOptionsRequirementStatus ConsentInformation::GetPrivacyOptionsRequirementStatus() {
  const auto& s = ConsentStore::State();
  // Unknown until an update succeeds in this run, whatever status was loaded from disk.
  if (!s.updated) return PrivacyOptionsRequirementStatus::Unknown;
  return s.inEea ? PrivacyOptionsRequirementStatus::Required : PrivacyOptionsRequirementStatus::NotRequired;
}

bool ConsentInformation::IsConsentFormAvailable() {
  const auto& s = ConsentStore::State();
  return s.updated && s.inEea;
}

void ConsentInformation::Reset() {
  ConsentScript::Record("ConsentInformation.Reset");
  ConsentStore::Erase();
}

std::string ConsentInformation::StorePath() { return ConsentStore::Path(); }

}  // namespace platform::consent
