#pragma once
// A small thing stuck on the character where it is dropped: every release on the drop area leaves
// one more copy, which can be dragged about or off again. Its thumbnail never hides.
#include "Scripts/Gameplay/DressUpItem.h"

class DroppedCopyItem : public DressUpItem {
  ENGINE_ABSTRACT_COMPONENT(DroppedCopyItem, DressUpItem)

 protected:
  DroppedCopyItem() = default;
  DroppedCopyItem(const DroppedCopyItem&) = default;

  const char* ZoneTag() const override { return "DropArea"; }
  void Wear() override;
};
