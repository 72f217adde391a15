#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/QuadGeometry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
bool IsRight(TextAnchor a) {
  return a == TextAnchor::UpperRight || a == TextAnchor::MiddleRight || a == TextAnchor::LowerRight;
}
bool IsCenter(TextAnchor a) {
  return a == TextAnchor::UpperCenter || a == TextAnchor::MiddleCenter || a == TextAnchor::LowerCenter;
}
bool IsLower(TextAnchor a) {
  return a == TextAnchor::LowerLeft || a == TextAnchor::LowerCenter || a == TextAnchor::LowerRight;
}
bool IsMiddle(TextAnchor a) {
  return a == TextAnchor::MiddleLeft || a == TextAnchor::MiddleCenter || a == TextAnchor::MiddleRight;
}
}  // namespace

TextSettings Text::Settings(float ppu, bool forMeasure) const {
  TextSettings s;
  s.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * ppu)));
  s.color = Color::White();  // tinted by the vertex colour
  s.alignment = alignment;
  s.lineSpacing = lineSpacing;
  s.style = fontStyle;
  RectTransform* rt = rectTransform();
  const Rect r = rt ? rt->rect() : Rect();
  if (horizontalOverflow == HorizontalWrapMode::Wrap && r.width * ppu >= 1) s.maxWidth = std::round(r.width * ppu);
  if (!forMeasure && verticalOverflow == VerticalWrapMode::Truncate && r.height * ppu >= 1)
    s.boxHeight = std::round(r.height * ppu);
  return s;
}

float Text::preferredWidth() const {
  const float ppu = Canvas::ScreenScaleFactor();
  TextSettings s = Settings(ppu, true);
  s.maxWidth = 0;
  return TextRenderer::Shared().MeasureText(text, s).x / ppu;
}

float Text::preferredHeight() const {
  const float ppu = Canvas::ScreenScaleFactor();
  return TextRenderer::Shared().MeasureText(text, Settings(ppu, true)).y / ppu;
}

void Text::SetNativeSize() {
  if (RectTransform* rt = rectTransform()) rt->SetSizeDelta({preferredWidth(), preferredHeight()});
}

const Texture* Text::PopulateMesh(Mesh& mesh, const Affine2D& m) {
  if (text.empty()) return nullptr;
  RectTransform* rt = rectTransform();
  if (!rt) return nullptr;
  const float ppu = m.Scale();
  if (ppu <= 0) return nullptr;
  rendered = TextRenderer::Shared().RenderText(text, Settings(ppu, false));
  const Rect r = rt->rect();
  const float w = static_cast<float>(rendered->width()) / ppu, h = static_cast<float>(rendered->height()) / ppu;
  float x = r.xMin(), y = r.yMax() - h;
  if (IsCenter(alignment))
    x = r.center().x - w * 0.5f;
  else if (IsRight(alignment))
    x = r.xMax() - w;
  if (IsMiddle(alignment))
    y = r.center().y - h * 0.5f;
  else if (IsLower(alignment))
    y = r.yMin();
  const Rect q(x, y, w, h);
  QuadGeometry::Corners c{m.Apply({q.xMin(), q.yMin()}), m.Apply({q.xMin(), q.yMax()}), m.Apply({q.xMax(), q.yMax()}),
                          m.Apply({q.xMax(), q.yMin()})};
  QuadGeometry::AppendQuad(mesh, c, Rect(0, 0, 1, 1), color);
  return rendered.get();
}

}  // namespace engine
