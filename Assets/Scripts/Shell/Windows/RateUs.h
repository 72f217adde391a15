#pragma once
// The rate-us window, opened behind the parental gate: its rate button opens this game's store
// page, its never button hides the rating offer for good. It scales in and out like the toast.
#include <functional>
#include <string>

#include "Scripts/Shell/Windows/Window.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class RateUs : public Window {
  ENGINE_COMPONENT(RateUs, Window)

 public:
  using HideRateUs = std::function<void()>;

  engine::Ref<engine::GameObject> window;  // the panel that is scaled
  engine::Vector3 startScale{0, 0, 0};
  // Raised when the player hides the rating offer for good; every rate-us button listens.
  static engine::Event<> HideRateUsHandler;

  static constexpr const char* kHideForeverKey = "hide rate us forever";

  void Start() override;
  // Opens this game's store page, then closes the window.
  void RateApp();
  void HideRateUsForever();
  // The closing sound, then the panel scales out and the window is removed.
  void CloseWindow() override;
  std::string GetStoreId() const;

  static void DeclareMessages(engine::MessageMap<RateUs>& m) {
    m.Add("RateApp", &RateUs::RateApp);
    m.Add("HideRateUsForever", &RateUs::HideRateUsForever);
  }

 private:
  engine::Routine Closing();
};
