#pragma once
// At most one toggle of the group is on; with allowSwitchOff false, the one that is on stays on
// when clicked.
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
  ENGINE_COMPONENT(ToggleGroup, Behaviour)

 public:
  bool allowSwitchOff = false;

  // The group's toggles that are active and enabled, in creation order.
  std::vector<Toggle*> Toggles() const;
  // Those of them that are on.
  std::vector<Toggle*> ActiveToggles() const;
  bool AnyTogglesOn() const;
  Toggle* GetFirstActiveToggle() const;
  // Switches the others off (raising their value change when notify).
  void NotifyToggleOn(Toggle* toggle, bool notify = true);
  // Switches every toggle off, raising the value change of each it turns off. Safe to call from
  // a toggle's handler.
  void SetAllTogglesOff(bool notify = true);
};

}  // namespace engine
