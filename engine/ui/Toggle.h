#pragma once
// An on/off control. A click flips it; onValueChanged is raised synchronously on every change,
// by a click or by code, and never at creation or activation. In a group, switching one on
// switches the others off (each raising its own change first).
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Toggle, Selectable)

 public:
  using ToggleEvent = UiEvent<bool>;

  Toggle();
  Toggle(const Toggle& o);
  ~Toggle() override;

  // The group it belongs to (scene data; null: none).
  Ref<ToggleGroup> group;
  // Shown while on (enabled or disabled with the value).
  Ref<Graphic> graphic;
  ToggleEvent onValueChanged;

  bool isOn() const { return isOnValue; }
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override;

  // Every live toggle, in creation order (the groups find their members here).
  static const std::vector<Toggle*>& All();

 private:
  void Set(bool value, bool notify);
  void ShowValue();
  bool isOnValue = false;
  unsigned changeCount = 0;  // tells a change made by a handler re-entrantly
};

}  // namespace engine
