/*
 * Sizes and pivots an image from its sprite; a null sprite is assigned too, but leaves both
 * unchanged.
 */
#include "Scripts/Gameplay/NativeSprite.h"

#include "engine/ui/RectTransform.h"

void NativeSprite::Show(engine::Image& image, std::shared_ptr<engine::Sprite> sprite) {
  image.sprite = std::move(sprite);
  if (!image.sprite) return;
  image.SetNativeSize();
  if (auto* rt = image.rectTransform()) rt->SetPivot(image.sprite->normalizedPivot());
}
