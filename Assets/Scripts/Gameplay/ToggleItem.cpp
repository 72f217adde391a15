/*
 * Reacts to a toggle's value and moves its icon. OnValueChanged works out from the value and the
 * lock whether the tool is active, then raises the event or opens the unlock. Update follows that
 * result each frame, bobbing the icon or holding it at its origin. Start finds the icon and fills
 * the targets the bob needs.
 */
#include "Scripts/Gameplay/ToggleItem.h"

#include <algorithm>

#include "DromelSDK/PanelLoadAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

ToggleItem::ToggleSwitchToOn ToggleItem::ToggleSwitchToOnHandler;

namespace {
engine::StaticReset resetToggleItem{[] { ToggleItem::ToggleSwitchToOnHandler.Clear(); }};
}  // namespace

void ToggleItem::Start() {
  premiumItem = GetComponent<PremiumItem>();
  isLocked = premiumItem && premiumItem->defaultIndicatorKind != IndicatorKind::None;
  toggleGroup = GetComponentInParent<engine::ToggleGroup>();
  animator = GetComponent<engine::Animator>();
  _instrument = transform()->Find("item");
  _posInstrument = {engine::Vector2{0, 0}, engine::Vector2{0, kUpY}, engine::Vector2{0, kDownY}};
}

void ToggleItem::OnValueChanged(bool value) {
  isItemNeedToSwitchOn = value && !isLocked;
  // The value can change before Start has fetched the animator, so it is looked up here when
  // needed.
  if (!animator) animator = GetComponent<engine::Animator>();
  if (animator) animator->SetBool("Value", value);
  if (isItemNeedToSwitchOn) {
    ToggleSwitchToOnHandler.Raise(toggleItemKind);
  } else {
    // Switching off ends here, so the log and the panel below are reached by switch-ons only.
    if (!value) return;
    // A locked tool was switched on: it does not stay on, and its unlock opens.
    if (toggleGroup) toggleGroup->SetAllTogglesOff();
    if (premiumItem) premiumItem->OnClick();
  }
  engine::Log::Info("Object select :" + gameObject()->name);
  if (PanelLoadAds* panel = PanelLoadAds::Instance()) panel->ShowPanel();
}

void ToggleItem::Update() {
  engine::Transform* icon = _instrument.get();
  if (!isItemNeedToSwitchOn || !icon) {
    if (icon) icon->SetLocalPosition({0, 0, 0});
    return;
  }
  const engine::Vector3 at = icon->localPosition();
  // Between 104 and 146 the index is kept, which gives the bob its direction: from 0 the icon
  // heads for 150, above 146 it turns to 100, and below 104 it turns to 150 again.
  if (at.y > kUpY - kTurnMargin)
    _index = 2;
  else if (at.y < kUpY - kLowMargin)
    _index = 1;
  const engine::Vector2 target = _posInstrument[static_cast<size_t>(_index)];
  // Both points lie on the y axis, where the spherical blend of the two positions is a straight one.
  const float t = std::clamp(_speed * engine::Time::deltaTime(), 0.f, 1.f);
  // At 60 frames per second t is 4 / 60, about 0.067, so the first step from 0 goes to about 10.
  // Steps shrink near the target, hence the turn before it is reached.
  icon->SetLocalPosition(glm::mix(at, engine::Vector3(target.x, target.y, 0), t));
}
