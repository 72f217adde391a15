/*
 * Builds sprites as pixel rectangles over a shared texture and converts them to fractions on
 * request; the whole-texture overload goes through the general one.
 */
#include "engine/resources/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const Rect& rect, Vector2 normalizedPivot,
                                       float pixelsPerUnit, Vector4 border) {
  if (!texture) return nullptr;
  std::shared_ptr<Sprite> s(new Sprite());
  s->tex = std::move(texture);
  s->area = rect;
  // Kept in pixels: pivot (0.5, 0) on a 200 by 100 rectangle becomes (100, 0).
  s->pivotPixels = normalizedPivot * rect.size();
  s->ppu = pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit;
  s->borderPixels = border;
  return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vector2 normalizedPivot) {
  if (!texture) return nullptr;
  // The size is read here because the next line moves the texture away.
  Rect r(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  return Create(std::move(texture), r, normalizedPivot);
}

Vector2 Sprite::normalizedPivot() const {
  return {area.width != 0 ? pivotPixels.x / area.width : 0.5f, area.height != 0 ? pivotPixels.y / area.height : 0.5f};
}

Rect Sprite::uvRect() const {
  // A texture without a size divides by 1, so the result stays finite.
  const float w = tex && tex->width() > 0 ? static_cast<float>(tex->width()) : 1.f;
  const float h = tex && tex->height() > 0 ? static_cast<float>(tex->height()) : 1.f;
  return Rect(area.x / w, area.y / h, area.width / w, area.height / h);
}

}  // namespace engine
