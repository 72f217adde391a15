/*
 * Scales its panel in at start and, on closing, plays the sound and lets a routine scale the panel
 * out before the object is destroyed. Both buttons do their work first and then go through the
 * same CloseWindow.
 */
#include "Scripts/Shell/Windows/RateUs.h"

#include "Scripts/Shell/Promotion/StoreLinks.h"
#include "Scripts/Shell/Tween/Lerpix.h"
#include "Scripts/Shell/Windows/PopUpScale.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/device/Preferences.h"

engine::Event<> RateUs::HideRateUsHandler;

namespace {
engine::StaticReset resetHideRateUs{[] { RateUs::HideRateUsHandler.Clear(); }};
}

void RateUs::Start() {
  if (!window) return;
  // Read before ScaleIn, which sets the panel's scale to zero and would lose the laid-out value.
  startScale = window->transform()->localScale();
  PopUpScale::ScaleIn(window.get(), startScale);
}

void RateUs::RateApp() {
  StoreLinks::OpenStorePage(GetStoreId());
  CloseWindow();
}

void RateUs::HideRateUsForever() {
  // Stored before the event is raised, so a rate-us button that starts later also finds the offer
  // withdrawn.
  engine::Preferences::SetInt(kHideForeverKey, 1);
  HideRateUsHandler.Raise();
  CloseWindow();
}

void RateUs::CloseWindow() {
  Window::CloseWindow();
  StartRoutine(Closing());
}

engine::Routine RateUs::Closing() {
  if (window) {
    PopUpScale::ScaleOut(window.get());
    while (Lerpix::HasTween(window.get())) co_await engine::NextFrame();
  }
  CloseWindowEnd();
}

std::string RateUs::GetStoreId() const { return StoreLinks::ThisGameStoreId(); }
