/*
 * Paints by raising a zone image's alpha. Touching the zone loads the colour's sprite at alpha 0
 * unless it is already there, and each drag event inside the zone then adds one fade step. Leaving
 * stops only the glitter, so the paint reached so far stays.
 */
#include "Scripts/Gameplay/MakeupBrush.h"

#include "Scripts/Gameplay/ThumbnailItem.h"
#include "Scripts/Shell/Audio/OneShotSound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"

void MakeupBrush::Start() {
  if (glitter) glitter->Stop();
}

void MakeupBrush::OnTouchZone() {
  engine::Image* zone = ZoneImage()->get();
  if (!zone) return;
  const std::string path = ColourPath();
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
  const std::string fileName = path.substr(path.rfind('/') + 1);
  // The same colour goes on from where it is; another one starts over.
  if (zone->sprite && zone->sprite->name == fileName) return;
  zone->sprite = engine::Resources::Load<engine::Sprite>(path);
  SetImageAlpha(zone, 0);
}

void MakeupBrush::OnLeaveZone() {
  if (glitter) glitter->Stop();
}

void MakeupBrush::OnDrag(engine::PointerEventData& eventData) {
  ItemUser::OnDrag(eventData);
  if (!isInsideCol) return;
  if (glitter) glitter->Play();
  if (OneShotSound* sound = OneShotSound::instance.get(); sound && !sound->IsPlaying()) PlayUseSound();
  BeforeStroke(eventData);
  // At the default 0.015 a step, full strength from 0 takes 67 drag events; SetImageAlpha holds it
  // at 1.
  if (engine::Image* zone = ZoneImage()->get()) SetImageAlpha(zone, zone->color.a + fadeAmountOnDrag);
  AfterStroke();
}

void MakeupBrush::ShowThumbnailColour() {
  const ThumbnailItem* thumbnail = thumbnailItem.get();
  if (!thumbnail || transform()->childCount() < 2) return;
  engine::Image* tip = transform()->GetChild(1)->gameObject()->GetComponent<engine::Image>();
  const engine::Image* picture = thumbnail->image.get();
  if (!picture) picture = thumbnail->gameObject()->GetComponent<engine::Image>();
  if (tip && picture) tip->sprite = picture->sprite;
}
