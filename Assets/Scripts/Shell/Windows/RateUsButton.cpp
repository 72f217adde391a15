/*
 * Decides in Start, from three stored numbers, whether the button stays, and then gives it the
 * picture for the current language. From Awake to OnDestroy it listens to the static event in
 * RateUs, so hiding the offer there removes this button too. A press goes through the window
 * manager's gate.
 */
#include "Scripts/Shell/Windows/RateUsButton.h"

#include "Scripts/Shell/Text/LocalizationManager.h"
#include "Scripts/Shell/Windows/RateUs.h"
#include "Scripts/Shell/Windows/WindowManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"

void RateUsButton::Awake() { RateUs::HideRateUsHandler.Add(this, &RateUsButton::HideRateUsButton); }

// The event is static and outlives the button, so the handler has to be taken off here or a later
// raise would reach a destroyed object.
void RateUsButton::OnDestroy() { RateUs::HideRateUsHandler.Remove(this, &RateUsButton::HideRateUsButton); }

void RateUsButton::Start() {
  using engine::Preferences;
  // All three conditions must hold: with one launch and the forever key at 0, a finish count of 1
  // removes the button and 2 keeps it.
  const bool offered = Preferences::GetInt(RateUs::kHideForeverKey) == 0 && Preferences::GetInt("app launch") >= 1 &&
                       Preferences::GetInt("finish game") >= 2;
  if (!offered) {
    HideRateUsButton();
    return;
  }
  if (!LocalizationManager::instance) {
    engine::Log::Warning("[RateUsButton] No LocalizationManager; the button keeps its picture");
    return;
  }
  // Each language names its own picture, with the words on it.
  auto picture = engine::Resources::Load<engine::Sprite>("CommonArt/" +
                                                         LocalizationManager::instance->GetLocalizedValue("btRate"));
  if (auto* image = GetComponent<engine::Image>(); image && picture) image->sprite = picture;
}

void RateUsButton::HideRateUsButton() {
  engine::Transform* container = transform()->parent();
  // A button without a parent destroys only itself.
  engine::Destroy(container ? container->gameObject() : gameObject());
}

void RateUsButton::PressRateUsButton() {
  if (!WindowManager::instance) {
    engine::Log::Warning("[RateUsButton] No WindowManager; the rate-us window stays closed");
    return;
  }
  WindowManager::instance->OpenWindowWithPerentalControl("RateUs");
}
