#pragma once
// A hair-tool toggle on a tool page of the strip. Switched on unlocked, it tells the salon its
// tool and its icon bobs up and down above the toggle; switched on locked, it switches its page's
// toggles off and opens its rewarded unlock. Every switch-on asks for the break panel.
#include <array>

#include "Scripts/Gameplay/PremiumItem.h"
#include "Scripts/Gameplay/ToggleItemKind.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/ToggleGroup.h"

class ToggleItem : public engine::Behaviour {
  ENGINE_COMPONENT(ToggleItem, engine::Behaviour)

 public:
  using ToggleSwitchToOn = engine::Event<ToggleItemKind>;
  // Raised with the tool when a toggle turns on unlocked.
  static ToggleSwitchToOn ToggleSwitchToOnHandler;

  // With the bool "Value", the toggle's state.
  engine::Ref<engine::Animator> animator;
  ToggleItemKind toggleItemKind = ToggleItemKind::Soap;
  engine::Ref<PremiumItem> premiumItem;
  engine::Ref<engine::ToggleGroup> toggleGroup;
  // On and not locked: its tool is active.
  bool isItemNeedToSwitchOn = false;
  bool isLocked = false;

  // The first-frame set-up.
  void Start() override;
  // Bound to the toggle's value change.
  virtual void OnValueChanged(bool value);
  // The icon's bob.
  void Update() override;

  // The bob's targets in the icon's local space: rest, up, down; and where it turns.
  static constexpr float kUpY = 150;
  static constexpr float kDownY = 100;
  static constexpr float kTurnMargin = 4;  // turns down just below the top: above 146
  static constexpr float kLowMargin = 46;  // turns up well above the bottom target: below 104

  static void DeclareMessages(engine::MessageMap<ToggleItem>& m) {
    m.Add("OnValueChanged", &ToggleItem::OnValueChanged);
  }

 private:
  // The child named "item": the tool icon.
  engine::Ref<engine::Transform> _instrument;
  std::array<engine::Vector2, 3> _posInstrument{};
  int _index = 0;
  float _speed = 4;
};
