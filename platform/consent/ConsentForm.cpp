/*
 * Decides whether a consent form has to be shown, shows it on the current player's face and stores
 * the choice in ConsentStore. Both entry points record the call and check their own condition,
 * then share ShowForm.
 */
#include "platform/consent/ConsentForm.h"

#include "engine/core/MainThread.h"
#include "platform/PlayerFace.h"
#include "platform/consent/ConsentInformation.h"
#include "platform/consent/ConsentScript.h"
#include "platform/consent/ConsentStore.h"

namespace platform::consent {
namespace {
using Callback = std::function<void(std::shared_ptr<FormError>)>;

void Answer(Callback cb, std::shared_ptr<FormError> error) {
  engine::MainThread::Post([cb = std::move(cb), error] {
    if (cb) cb(error);
  });
}

void ShowForm(Callback onComplete) {
  // A scripted failure is taken before the form opens, so the player sees nothing and the caller
  // gets error code 1.
  if (auto failure = ConsentScript::TakeFormFailure()) {
    Answer(std::move(onComplete), std::make_shared<FormError>(FormError{1, *failure}));
    return;
  }
  PlayerFace::Current().ShowConsentForm([onComplete = std::move(onComplete)](FormAnswer answer) {
    auto& s = ConsentStore::State();
    // A dismissal changes and saves nothing, so a Required status stays required, yet onComplete
    // gets nullptr just as after a choice.
    if (answer != FormAnswer::Dismiss) {
      // Either choice is a decision: ads may be requested (personalised or not).
      s.status = ConsentStatus::Obtained;
      s.canRequestAds = true;
      s.choice = answer == FormAnswer::Accept ? "accept" : "decline";
      ConsentStore::Save();
    }
    ConsentScript::Record(std::string("ConsentForm answered ") + (answer == FormAnswer::Accept    ? "accept"
                                                                  : answer == FormAnswer::Decline ? "decline"
                                                                                                  : "dismiss"));
    if (onComplete) onComplete(nullptr);
  });
}
}  // namespace

void ConsentForm::LoadAndShowConsentFormIfRequired(Callback onComplete) {
  ConsentScript::Record("ConsentForm.LoadAndShowConsentFormIfRequired");
  const auto& s = ConsentStore::State();
  // Checked before the status, because a Required loaded from an earlier run is not enough:
  // updated is not stored on disk.
  if (!s.updated) {
    Answer(std::move(onComplete),
           std::make_shared<FormError>(FormError{2, "Consent information has not been updated."}));
    return;
  }
  if (s.status != ConsentStatus::Required) {
    Answer(std::move(onComplete), nullptr);
    return;
  }
  ShowForm(std::move(onComplete));
}

void ConsentForm::ShowPrivacyOptionsForm(Callback onComplete) {
  ConsentScript::Record("ConsentForm.ShowPrivacyOptionsForm");
  // An earlier choice does not matter here, so a player who has accepted can still decline. Before
  // an update the requirement is Unknown, which also ends in error 3.
  if (ConsentInformation::GetPrivacyOptionsRequirementStatus() != PrivacyOptionsRequirementStatus::Required) {
    Answer(std::move(onComplete), std::make_shared<FormError>(FormError{3, "Privacy options form is not required."}));
    return;
  }
  ShowForm(std::move(onComplete));
}

}  // namespace platform::consent
