/*
 * Draws the whole rectangle as one quad tinted by color, and returns the texture to draw it with,
 * which is null when none is set.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/QuadGeometry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const Texture* RawImage::PopulateMesh(Mesh& mesh, const Affine2D& m) {
  RectTransform* rt = rectTransform();
  if (!rt) return nullptr;
  const Rect r = rt->rect();
  QuadGeometry::Corners c{m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
                          m.Apply({r.xMax(), r.yMin()})};
  QuadGeometry::AppendQuad(mesh, c, uvRect, color);
  return texture.get();
}

void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !texture) return;
  // Joined anchors make the size delta the whole size, whatever the parent's.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({texture->width() * uvRect.width, texture->height() * uvRect.height});
}

}  // namespace engine
