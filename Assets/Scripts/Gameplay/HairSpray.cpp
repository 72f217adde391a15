/*
 * Takes the spray's name from its swatch sprite once at start, then raises it through a static
 * event when the toggle changes and the switch-on flag is set.
 */
#include "Scripts/Gameplay/HairSpray.h"

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/ui/Image.h"

HairSpray::ToggleSpaySwitchToOn HairSpray::ToggleSpaySwitchToOnHandler;

namespace {
engine::StaticReset resetHairSpray{[] { HairSpray::ToggleSpaySwitchToOnHandler.Clear(); }};
}  // namespace

void HairSpray::Start() {
  ToggleItem::Start();
  engine::Transform* swatch = transform()->childCount() > 1 ? transform()->GetChild(1) : nullptr;
  const engine::Image* image = swatch ? swatch->gameObject()->GetComponent<engine::Image>() : nullptr;
  // Stays empty when the second child, its image or its sprite is absent.
  thumbFileName = image && image->sprite ? image->sprite->name : "";
}

void HairSpray::OnValueChanged(bool value) {
  ToggleItem::OnValueChanged(value);
  if (isItemNeedToSwitchOn) ToggleSpaySwitchToOnHandler.Raise(thumbFileName);
}
