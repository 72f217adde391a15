#pragma once
// The consent form and the privacy options form, shown on the player's face.
#include <functional>
#include <memory>

#include "platform/consent/FormError.h"

namespace platform::consent {

class ConsentForm {
 public:
  // Shows the form only while consent is required; the callback (nullptr on success) runs on the
  // main thread once the form is gone or was not needed.
  static void LoadAndShowConsentFormIfRequired(std::function<void(std::shared_ptr<FormError>)> onComplete);
  static void ShowPrivacyOptionsForm(std::function<void(std::shared_ptr<FormError>)> onComplete);
};

}  // namespace platform::consent
