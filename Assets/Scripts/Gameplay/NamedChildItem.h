#pragma once
// A thing the character wears one of: released on the drop area, the character's child of that
// name takes its picture, right where it was dropped.
#include "Scripts/Gameplay/DressUpItem.h"

class NamedChildItem : public DressUpItem {
  ENGINE_ABSTRACT_COMPONENT(NamedChildItem, DressUpItem)

 protected:
  NamedChildItem() = default;
  NamedChildItem(const NamedChildItem&) = default;

  virtual const char* ChildName() const = 0;
  const char* ZoneTag() const override { return "DropArea"; }
  bool HidesThumbnail() const override { return true; }
  void Wear() override;
};
