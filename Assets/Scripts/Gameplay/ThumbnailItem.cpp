/*
 * Turns a pull on a thumbnail into the drag of an item. OnBeginDrag takes over the item already
 * out or instantiates one from the template, and OnDrag and OnEndDrag pass their steps to it,
 * doing nothing when there is none. Start comes first, as it settles the lock, the image and the
 * parent for new items.
 */
#include "Scripts/Gameplay/ThumbnailItem.h"

#include "DromelSDK/AdManager.h"
#include "Scripts/Gameplay/GamePlayManager.h"
#include "Scripts/Gameplay/Pupils.h"
#include "Scripts/Shell/Audio/OneShotSound.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Statics.h"

engine::Ref<ItemUser> ThumbnailItem::itemUser;

namespace {
engine::StaticReset resetThumbnailItem{[] { ThumbnailItem::itemUser = nullptr; }};

void PlaySoundEvent(const std::string& name) {
  if (OneShotSound* sound = OneShotSound::instance.get()) sound->PlayEvent(name);
}
}  // namespace

void ThumbnailItem::Start() {
  premiumItem = GetComponent<PremiumItem>();
  if (GamePlayManager* salon = GamePlayManager::instance.get()) gameScreen = salon->screen.get();
  // Locked only when there is a PremiumItem whose indicator kind is not None. The kind is read
  // once here; a later change of it does not reach isLocked by itself.
  isLocked = premiumItem && premiumItem->defaultIndicatorKind != IndicatorKind::None;
  animator = GetComponent<engine::Animator>();
  image = GetComponent<engine::Image>();
}

// An item destroyed in this frame is as good as gone.
bool ThumbnailItem::ItemExists() { return itemUser && !itemUser->IsDestroying(); }

void ThumbnailItem::OnBeginDrag(engine::PointerEventData& eventData) {
  if (isLocked) {
    if (premiumItem) premiumItem->OnClick();
    return;
  }
  Pupils::Active = true;
  PlaySoundEvent(appearSoundEvent);
  // Only the image is switched off; the object stays active, and Appear just enables the image
  // again.
  if (image) image->SetEnabled(false);
  if (!ItemExists()) {
    engine::GameObject* original = ItemUserTemplate.get();
    if (!original) {
      engine::Log::Error("[ThumbnailItem] " + gameObject()->name + " has no item to make");
      return;
    }
    engine::GameObject* copy =
        engine::Instantiate(original, transform()->position(), original->transform()->rotation(), gameScreen.get());
    // A failed copy and a copy without an ItemUser both leave the slot empty, so the later drag
    // steps return early.
    itemUser = copy ? copy->GetComponent<ItemUser>() : nullptr;
    if (!itemUser) {
      engine::Log::Error("[ThumbnailItem] The item of " + gameObject()->name + " is not a draggable item");
      return;
    }
    // Linked before the drag is handed over, so the item knows its thumbnail from its first
    // OnBeginDrag.
    itemUser->thumbnailItem = this;
  }
  itemUser->OnBeginDrag(eventData);
}

void ThumbnailItem::OnDrag(engine::PointerEventData& eventData) {
  if (!isLocked && ItemExists()) itemUser->OnDrag(eventData);
}

void ThumbnailItem::OnEndDrag() {
  if (isLocked || !ItemExists()) return;
  // The flag is read before the item's OnEndDrag, so it counts as the drag left it, not as the
  // item's reaction may set it.
  if (needToAppearAfterRelease) Appear();
  itemUser->OnEndDrag();
  engine::Log::Info(">>>>>>>>OnEndDrag..........");
  if (AdManager* ads = AdManager::Instance()) ads->ShowAd(AdUnitConfig::AdType::Interstitial, "");
}

void ThumbnailItem::OnPointerClick(engine::PointerEventData&) {
  if (isLocked) {
    if (premiumItem) premiumItem->OnClick();
    return;
  }
  if (animator) animator->SetTrigger("click");
  PlaySoundEvent("Click Item");
}

void ThumbnailItem::Appear() {
  if (image) image->SetEnabled(true);
  if (animator) animator->SetTrigger("appear");
  engine::Log::Info(">>>>>>>>Appear..........");
}
