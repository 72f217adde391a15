/*
 * Turns a sprite and a rectangle into textured quads and tests hits against the sprite's alpha.
 * Both start from Place(), which settles the part of the rectangle to fill and the part of the
 * sprite to fill it with. Meshing then appends a filled shape, a single quad, or up to nine quads
 * for a sliced sprite with borders. Without a sprite the rectangle is still drawn, in plain colour
 * with no texture.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// The UI's reference: one sprite pixel is one canvas unit at 100 pixels per unit.
constexpr float kReferencePixelsPerUnit = 100;

// Corners run from (xMin, yMin) by way of (xMin, yMax) round to (xMax, yMin). Each is mapped on
// its own, so a rotated rectangle keeps its shape.
QuadGeometry::Corners MapCorners(const Affine2D& m, const Rect& r) {
  return {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
          m.Apply({r.xMax(), r.yMin()})};
}
}  // namespace

// Sliced and tiled images ignore the aspect settings. preserveAspect counts only while aspectMode
// is Stretch; another mode set there wins over it.
Image::AspectMode Image::EffectiveAspectMode() const {
  if (type == Type::Sliced || type == Type::Tiled) return AspectMode::Stretch;
  if (aspectMode == AspectMode::Stretch && preserveAspect) return AspectMode::Fit;
  return aspectMode;
}

// Fit shrinks the local rectangle and leaves the pixels whole; Cover keeps the rectangle and crops
// the pixels. Stretch changes neither.
Image::Placement Image::Place() const {
  RectTransform* rt = rectTransform();
  Placement p{rt ? rt->rect() : Rect(), sprite ? sprite->rect() : Rect(0, 0, 1, 1)};
  const AspectMode mode = EffectiveAspectMode();
  if (mode == AspectMode::Stretch || !sprite) return p;
  Rect& r = p.local;
  Rect& sr = p.pixels;
  // Empty sizes return early, which keeps the ratios below finite and above zero.
  if (sr.width <= 0 || sr.height <= 0 || r.width <= 0 || r.height <= 0) return p;
  const float spriteRatio = sr.width / sr.height, rectRatio = r.width / r.height;
  const Vector2 pivot = rt->pivot();
  if (mode == AspectMode::Fit) {
    // A 200 x 100 sprite in a 100 x 100 rectangle has ratio 2 against 1, so h is 50. With pivot.y
    // 0.5 half of the spare 50 goes below, moving r.y up by 25.
    if (spriteRatio > rectRatio) {
      const float h = r.width / spriteRatio;
      r.y += (r.height - h) * pivot.y;
      r.height = h;
    } else {
      const float w = r.height * spriteRatio;
      r.x += (r.width - w) * pivot.x;
      r.width = w;
    }
  } else if (spriteRatio > rectRatio) {  // Cover: a wider sprite loses its sides
    // The same 200 x 100 sprite covering a 100 x 100 rectangle keeps w = 100 of its pixels,
    // starting 50 in when pivot.x is 0.5.
    const float w = sr.height * rectRatio;
    sr.x += (sr.width - w) * pivot.x;
    sr.width = w;
  } else {  // a taller one its top and bottom
    const float h = sr.width / rectRatio;
    sr.y += (sr.height - h) * pivot.y;
    sr.height = h;
  }
  return p;
}

Rect Image::DrawnRect() const { return Place().local; }

Rect Image::DrawnSpriteRect() const { return Place().pixels; }

const Texture* Image::PopulateMesh(Mesh& mesh, const Affine2D& m) {
  const Placement place = Place();
  const Rect& r = place.local;
  Rect uv = sprite ? sprite->uvRect() : Rect(0, 0, 1, 1);
  if (sprite && place.pixels != sprite->rect()) {
    // The drawn part of the sprite, in the same proportions of its texture coordinates.
    const Rect sr = sprite->rect();
    // For a sprite 200 pixels wide whose uv starts at 0.5 and spans 0.25, a crop starting 50 in
    // and 100 wide gives uv.x 0.5625 and width 0.125.
    uv = Rect(uv.x + (place.pixels.x - sr.x) / sr.width * uv.width,
              uv.y + (place.pixels.y - sr.y) / sr.height * uv.height, place.pixels.width / sr.width * uv.width,
              place.pixels.height / sr.height * uv.height);
  }
  const Texture* tex = sprite ? sprite->texture().get() : nullptr;
  if (type == Type::Filled) {
    FillSettings fill{fillMethod, fillOrigin, std::clamp(fillAmount, 0.f, 1.f), fillClockwise};
    QuadGeometry::AppendFilled(mesh, MapCorners(m, r), uv, color, fill);
    return tex;
  }
  Vector4 b = sprite ? sprite->border() : Vector4(0);
  // A missing sprite counts as having no border, so it returns here and the slicing below can rely
  // on sprite being set.
  if (type != Type::Sliced || (b.x <= 0 && b.y <= 0 && b.z <= 0 && b.w <= 0)) {
    QuadGeometry::AppendQuad(mesh, MapCorners(m, r), uv, color);
    return tex;
  }
  // Nine slices: the border keeps its size in canvas units, the middle stretches.
  const float unit = kReferencePixelsPerUnit / sprite->pixelsPerUnit();
  // At 200 pixels per unit the factor is 0.5, and a 20 pixel border takes 10 local units.
  Vector4 lb = b * unit;  // left, bottom, right, top in local units
  // A rect smaller than its borders shrinks them in proportion.
  if (lb.x + lb.z > r.width && lb.x + lb.z > 0) {
    // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and leave no
    // middle.
    const float k = r.width / (lb.x + lb.z);
    lb.x *= k;
    lb.z *= k;
  }
  if (lb.y + lb.w > r.height && lb.y + lb.w > 0) {
    const float k = r.height / (lb.y + lb.w);
    lb.y *= k;
    lb.w *= k;
  }
  const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
  const float xs[4] = {r.xMin(), r.xMin() + lb.x, r.xMax() - lb.z, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + lb.y, r.yMax() - lb.w, r.yMax()};
  // The texture side uses the unshrunk border b, so a shrunk corner shows its whole picture
  // squeezed, not cut off. Dividing by the texture's size, not the sprite's, gives texture
  // coordinates.
  const float us[4] = {uv.xMin(), uv.xMin() + b.x / tw, uv.xMax() - b.z / tw, uv.xMax()};
  const float vs[4] = {uv.yMin(), uv.yMin() + b.y / th, uv.yMax() - b.w / th, uv.yMax()};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      // A side without a border, or a middle squeezed to nothing, yields an empty slice that adds
      // no quad.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      QuadGeometry::AppendQuad(mesh, MapCorners(m, Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1])),
                               Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1]), color);
    }
  return tex;
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite) return;
  const Vector2 size = sprite->rect().size() * (kReferencePixelsPerUnit / sprite->pixelsPerUnit());
  // The anchors are brought together first, so that the size delta is the whole size and not an
  // addition to a stretched span.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(size);
}

// A threshold of zero or below switches the alpha test off, and so does a missing sprite or
// texture.
bool Image::IsRaycastLocationValid(Vector2 screenPoint, Camera*) {
  if (alphaHitTestMinimumThreshold <= 0 || !sprite || !sprite->texture()) return true;
  RectTransform* rt = rectTransform();
  if (!rt) return true;
  Vector2 local;
  if (!Affine2D::World(*rt).InverseApply(screenPoint, local)) return false;
  const Placement place = Place();
  const Rect& r = place.local;
  if (r.width <= 0 || r.height <= 0) return false;
  const Rect& sr = place.pixels;
  // The point becomes a fraction of the drawn rectangle, then a pixel of the drawn sprite part.
  // With r.x -50 and width 100, local x 0 gives u 0.5; a part starting at pixel 128 and 64 wide
  // then gives px 160.
  const float u = (local.x - r.x) / r.width, v = (local.y - r.y) / r.height;
  const int px = static_cast<int>(sr.x + u * sr.width), py = static_cast<int>(sr.y + v * sr.height);
  return sprite->texture()->GetPixel(px, py).a >= alphaHitTestMinimumThreshold;
}

}  // namespace engine
