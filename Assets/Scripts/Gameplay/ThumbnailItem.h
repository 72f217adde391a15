#pragma once
// A thumbnail on an item page of the strip. Pulled up, it makes its item (one for the whole
// strip at a time), hides, and hands the drag to the item; when the drag ends it shows again
// (unless the item left it hidden), lets the item react, and asks for an interstitial. The strip's
// drag arbiter calls the drag steps; a tap comes from the UI. A locked thumbnail only opens its
// rewarded unlock.
#include <string>

#include "Scripts/Gameplay/ItemUser.h"
#include "Scripts/Gameplay/PremiumItem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

class ThumbnailItem : public engine::Behaviour, public engine::IPointerClickHandler {
  ENGINE_COMPONENT(ThumbnailItem, engine::Behaviour)

 public:
  // The item made when the thumbnail is pulled; carries an ItemUser.
  engine::Ref<engine::GameObject> ItemUserTemplate;
  // The salon's screen, parent of the items.
  engine::Ref<engine::Transform> gameScreen;
  // The item out now, whichever thumbnail made it; empty when there is none.
  static engine::Ref<ItemUser> itemUser;
  engine::Ref<engine::Image> image;
  // Show the thumbnail again when the drag ends; the items clear it while they rest on their zone.
  bool needToAppearAfterRelease = true;
  bool isLocked = false;
  std::string appearSoundEvent;
  // The accessories' running variant, 1..3.
  int accessoryIndex = 1;
  engine::Ref<PremiumItem> premiumItem;

  // With the triggers "appear" and "click".
  engine::Animator* Animator() const { return animator.get(); }

  void Start() override;

  void OnBeginDrag(engine::PointerEventData& eventData);
  void OnDrag(engine::PointerEventData& eventData);
  void OnEndDrag();
  void OnPointerClick(engine::PointerEventData& eventData) override;
  // Shows the thumbnail again.
  void Appear();

  static void DeclareMessages(engine::MessageMap<ThumbnailItem>& m) { m.Add("Appear", &ThumbnailItem::Appear); }

 private:
  static bool ItemExists();
  engine::Ref<engine::Animator> animator;
};
