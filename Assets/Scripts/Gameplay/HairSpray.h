#pragma once
// A spray toggle: a tool toggle that, once its tool is on, also tells the salon which spray it is
// by the name of the sprite on its second child.
#include <string>

#include "Scripts/Gameplay/ToggleItem.h"
#include "engine/core/Event.h"

class HairSpray : public ToggleItem {
  ENGINE_COMPONENT(HairSpray, ToggleItem)

 public:
  using ToggleSpaySwitchToOn = engine::Event<const std::string&>;
  // Raised with thumbFileName after the tool's own event, when the spray turns on unlocked.
  static ToggleSpaySwitchToOn ToggleSpaySwitchToOnHandler;

  std::string thumbFileName;

  void Start() override;
  void OnValueChanged(bool value) override;
};
