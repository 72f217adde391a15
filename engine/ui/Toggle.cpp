#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {
std::vector<Toggle*>& Registry() {
  static auto* all = new std::vector<Toggle*>();  // outlives every toggle, templates included
  return *all;
}
}  // namespace

Toggle::Toggle() { Registry().push_back(this); }
Toggle::Toggle(const Toggle& o)
    : Selectable(o), group(o.group), graphic(o.graphic), onValueChanged(o.onValueChanged), isOnValue(o.isOnValue) {
  Registry().push_back(this);
}
Toggle::~Toggle() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<Toggle*>& Toggle::All() { return Registry(); }

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
  if (isOnValue == value) return;
  const bool before = isOnValue;
  isOnValue = value;
  const unsigned mine = ++changeCount;
  ToggleGroup* g = group.get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    if (isOnValue || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOnValue = true;
      g->NotifyToggleOn(this, notify);
    }
  }
  ShowValue();
  // A handler run above may have changed this toggle again and announced that itself.
  if (notify && mine == changeCount && isOnValue != before) onValueChanged.Invoke(isOnValue);
}

void Toggle::ShowValue() {
  if (Graphic* gr = graphic.get()) gr->SetEnabled(isOnValue);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
  SetIsOn(!isOnValue);
}

void Toggle::OnEnable() {
  // Joining a group settles it silently: a toggle that is on switches the others off.
  ToggleGroup* g = group.get();
  if (g && isOnValue)
    for (Toggle* t : g->ActiveToggles())
      if (t != this) t->SetIsOnWithoutNotify(false);
  ShowValue();
}

}  // namespace engine
