#pragma once
// An item that acts on one kind of zone of the character, told by the zone collider's tag. The
// physics step reports the zones the item touches; the first one of its tag counts until that
// contact (or any other of the tag) ends. Items that stay on the character when released there
// keep their thumbnail hidden while they touch the zone.
#include "Scripts/Gameplay/ItemUser.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"

class ZoneItem : public ItemUser {
  ENGINE_ABSTRACT_COMPONENT(ZoneItem, ItemUser)

 public:
  void OnTriggerEnter2D(engine::Collider2D* other) override { Touch(other); }
  void OnTriggerStay2D(engine::Collider2D* other) override { Touch(other); }
  void OnTriggerExit2D(engine::Collider2D* other) override;

 protected:
  ZoneItem() = default;
  ZoneItem(const ZoneItem&) = default;

  virtual const char* ZoneTag() const = 0;
  // The field that keeps the touched zone's image; none for items that only need the contact.
  virtual engine::Ref<engine::Image>* ZoneImage() { return nullptr; }
  // Whether the thumbnail stays hidden when the item is released on the zone.
  virtual bool HidesThumbnail() const { return false; }
  // After the contact is taken / after it ended.
  virtual void OnTouchZone() {}
  virtual void OnLeaveZone() {}

 private:
  void Touch(engine::Collider2D* other);
};
