#include "Scripts/Gameplay/ItemUser.h"

#include <algorithm>

#include "Scripts/Gameplay/Face.h"
#include "Scripts/Gameplay/GamePlayManager.h"
#include "Scripts/Gameplay/ThumbnailItem.h"
#include "Scripts/Shell/Audio/OneShotSound.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/device/Random.h"

// The salon is laid out in screen pixels, so the pointer's screen position is the item's world
// position.
void ItemUser::FollowPointer(const engine::PointerEventData& eventData) {
  transform()->SetPosition({eventData.position.x, eventData.position.y, 0});
}

void ItemUser::OnBeginDrag(engine::PointerEventData& eventData) {
  // A worn item leaves its thumbnail hidden and only leaving the zone shows it again, so a drag
  // of a thumbnail that came back starts with the thumbnail due to show again, like its first.
  if (ThumbnailItem* thumbnail = thumbnailItem.get()) thumbnail->needToAppearAfterRelease = true;
  FollowPointer(eventData);
  if (OneShotSound* sound = OneShotSound::instance.get()) sound->Play(selectSoundName, 1, 1);
}

void ItemUser::OnDrag(engine::PointerEventData& eventData) { FollowPointer(eventData); }

void ItemUser::OnEndDrag() {
  if (isInsideCol)
    if (GamePlayManager* salon = GamePlayManager::instance.get())
      if (Face* face = salon->face.get()) face->SetTrigger("Relaxing");
  engine::Destroy(gameObject());
}

void ItemUser::SetImageAlpha(engine::Image* image, float alpha) {
  if (!image) return;
  engine::Color c = image->color;
  c.a = std::clamp(alpha, 0.f, 1.f);
  image->color = c;
}

void ItemUser::PlayUseSound() {
  OneShotSound* sound = OneShotSound::instance.get();
  if (!sound || useSoundsNames.empty()) return;
  const int count = static_cast<int>(useSoundsNames.size());
  const int pick = count == 1 ? 0 : engine::Random::Range(0, count);
  sound->Play(useSoundsNames[pick], 1, 1);
}

std::string ItemUser::ThumbnailName() const {
  const ThumbnailItem* thumbnail = thumbnailItem.get();
  return thumbnail ? thumbnail->gameObject()->name : "";
}
