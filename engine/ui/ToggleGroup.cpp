/*
 * Finds a group's members by filtering the list of live toggles on each query, so no membership
 * list can go stale. Toggle::Set calls NotifyToggleOn after turning a toggle on, and this calls
 * back into the other toggles to turn them off.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Toggle::All())
    if (t->group.get() == this && t->isActiveAndEnabled() && !t->IsDestroying()) out.push_back(t);
  return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Toggles())
    if (t->isOn()) out.push_back(t);
  return out;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  auto on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

// The toggle must already be on: with allowSwitchOff false, Toggle::Set turns the last lit one
// back on if it finds none on.
void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  // Handles: a handler may destroy or regroup toggles while the others are switched off.
  std::vector<Ref<Toggle>> others;
  for (Toggle* t : Toggles())
    if (t != toggle) others.emplace_back(t);
  for (auto& ref : others) {
    Toggle* t = ref.get();
    if (!t || t->group.get() != this) continue;
    if (notify)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  struct Restore {
    bool& flag;
    bool old;
    ~Restore() { flag = old; }
  } restore{allowSwitchOff, allowSwitchOff};
  // Without this, Toggle::Set would refuse to switch off the last lit toggle; restore puts the old
  // setting back on every way out.
  allowSwitchOff = true;
  std::vector<Ref<Toggle>> all;
  for (Toggle* t : Toggles()) all.emplace_back(t);
  for (auto& ref : all) {
    Toggle* t = ref.get();
    // An earlier handler may have destroyed this toggle or moved it to another group.
    if (!t || t->group.get() != this) continue;
    if (notify)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
}

}  // namespace engine
