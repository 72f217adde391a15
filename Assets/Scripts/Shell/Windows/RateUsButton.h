#pragma once
// The rate-us button of a screen. It is offered once the player has left the photo screen twice,
// and never again after the player chose to hide the offer; the button's parent object is its
// container and goes with it.
#include "engine/core/Behaviour.h"

class RateUsButton : public engine::Behaviour {
  ENGINE_COMPONENT(RateUsButton, engine::Behaviour)

 public:
  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void HideRateUsButton();
  // The parental gate, then the rate-us window.
  void PressRateUsButton();

  static void DeclareMessages(engine::MessageMap<RateUsButton>& m) {
    m.Add("HideRateUsButton", &RateUsButton::HideRateUsButton);
    m.Add("PressRateUsButton", &RateUsButton::PressRateUsButton);
  }
};
