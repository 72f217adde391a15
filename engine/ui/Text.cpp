/*
 * Lays out a string in its rectangle and draws it as one textured quad. Sizes are kept in canvas
 * units, while the text renderer works in pixels, so each path multiplies by a pixels-per-unit
 * scale on the way in and divides by it on the way out. Settings builds the renderer's input for
 * measuring and drawing alike; FitAt picks the font size and caches it, and Quad aligns the result
 * for both PopulateMesh and TextBounds.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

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

TextSettings Text::Settings(float ppu, int size, bool forMeasure) const {
  TextSettings s;
  // Size 40 at a scale of 1.5 becomes 60 pixels; the floor of 1 keeps tiny scales from asking for
  // size 0.
  s.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * ppu)));
  s.color = Color::White();  // tinted by the vertex colour
  s.alignment = alignment;
  s.lineSpacing = lineSpacing;
  s.style = fontStyle;
  RectTransform* rt = rectTransform();
  const Rect r = rt ? rt->rect() : Rect();
  // A rectangle under one pixel wide sets no wrapping width.
  if (horizontalOverflow == HorizontalWrapMode::Wrap && r.width * ppu >= 1) s.maxWidth = std::round(r.width * ppu);
  // Measuring leaves the height open, so that Fits sees the full height of the lines and not a
  // truncated one.
  if (!forMeasure && verticalOverflow == VerticalWrapMode::Truncate && r.height * ppu >= 1)
    s.boxHeight = std::round(r.height * ppu);
  return s;
}

float Text::PixelsPerUnit() const {
  RectTransform* rt = rectTransform();
  if (rt && canvas()) {
    const float s = Affine2D::World(*rt).Scale();
    // Callers divide by this scale, so a zero one falls through to the screen's factor.
    if (s > 0) return s;
  }
  return Canvas::ScreenScaleFactor();
}

bool Text::Fits(float ppu, int size) const {
  RectTransform* rt = rectTransform();
  const Rect r = rt ? rt->rect() : Rect();
  const TextExtent e = TextRenderer::Shared().Extent(text, Settings(ppu, size, true));
  // The rectangle is rounded just as Settings rounds maxWidth, so a line that fills the wrapping
  // width still counts as fitting.
  return !e.wordsBroken && e.textSize.x <= std::round(r.width * ppu) && e.textSize.y <= std::round(r.height * ppu);
}

Text::Fit Text::FitAt(float ppu) const {
  RectTransform* rt = rectTransform();
  const Rect r = rt ? rt->rect() : Rect();
  // The key must hold each input that Fits and the search read; one left out would let a stale
  // size survive its change. It is never empty, so the first call always computes.
  std::string key = fmt::format("{}|{}|{}|{}|{}|{}x{}|{}|{}|{}|{}", text, fontSize, resizeTextMinSize,
                                resizeTextForBestFit, ppu, r.width, r.height, static_cast<int>(fontStyle), lineSpacing,
                                static_cast<int>(horizontalOverflow), static_cast<int>(verticalOverflow));
  if (key == fitKey) return fit;
  fitKey = std::move(key);
  const int top = std::max(1, fontSize);
  if (text.empty()) {
    fit = {top, true};
  } else if (Fits(ppu, top)) {
    fit = {top, true};
  } else if (!resizeTextForBestFit) {
    fit = {top, false};
  } else {
    // Larger sizes take more room, so the largest size that fits is found by halving.
    int lo = std::clamp(resizeTextMinSize, 1, top), hi = top - 1;
    // The loop relies on lo being a size that fits, so the minimum is tested first.
    if (!Fits(ppu, lo)) {
      fit = {lo, false};
    } else {
      while (lo < hi) {
        // Rounding up guarantees progress: for 24 and 25 it tries 25, while rounding down would
        // retry 24 forever.
        const int mid = (lo + hi + 1) / 2;
        if (Fits(ppu, mid))
          lo = mid;
        else
          hi = mid - 1;
      }
      fit = {lo, true};
    }
  }
  return fit;
}

int Text::fontSizeUsedForBestFit() const { return resizeTextForBestFit ? FitAt(PixelsPerUnit()).size : fontSize; }

bool Text::FitsRect() const { return FitAt(PixelsPerUnit()).fits; }

Rect Text::Quad(const Rect& r, Vector2 px, float ppu) const {
  const float w = px.x / ppu, h = px.y / ppu;
  // Local y grows upward, so upper alignment hangs the quad from yMax. A 100 pixel wide texture at
  // scale 2 is 50 units, and right alignment in an 80 unit rectangle starts it 30 units in.
  float x = r.xMin(), y = r.yMax() - h;
  if (IsCenter(alignment))
    x = r.center().x - w * 0.5f;
  else if (IsRight(alignment))
    x = r.xMax() - w;
  if (IsMiddle(alignment))
    y = r.center().y - h * 0.5f;
  else if (IsLower(alignment))
    y = r.yMin();
  return Rect(x, y, w, h);
}

Rect Text::TextBounds() const {
  RectTransform* rt = rectTransform();
  const Rect r = rt ? rt->rect() : Rect();
  if (text.empty()) return Rect(r.center(), {0, 0});
  const float ppu = PixelsPerUnit();
  const TextExtent e = TextRenderer::Shared().Extent(text, Settings(ppu, fontSizeUsedForBestFit(), false));
  const Rect q = Quad(r, e.size, ppu);
  // This relies on TextAnchor running left, center, right within upper, middle, lower.
  const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  // The texture can be larger than the lines in it. Centered lines of 120 pixels in a 200 pixel
  // texture start 40 pixels in, which at scale 2 covers 20 to 80 units of the quad.
  const float spareX = e.size.x - e.textSize.x, spareY = e.size.y - e.textSize.y;
  const float left = column == 0 ? 0 : column == 1 ? spareX * 0.5f : spareX;
  const float top = row == 0 ? 0 : row == 1 ? spareY * 0.5f : spareY;
  const float x0 = std::max(q.xMin(), q.xMin() + left / ppu),
              x1 = std::min(q.xMax(), q.xMin() + (left + e.textSize.x) / ppu);
  const float y1 = std::min(q.yMax(), q.yMax() - top / ppu),
              y0 = std::max(q.yMin(), q.yMax() - (top + e.textSize.y) / ppu);
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

float Text::preferredWidth() const {
  const float ppu = Canvas::ScreenScaleFactor();
  TextSettings s = Settings(ppu, fontSize, true);
  // Without a wrapping width the lines keep their natural length, whatever the current rectangle.
  s.maxWidth = 0;
  return TextRenderer::Shared().MeasureText(text, s).x / ppu;
}

float Text::preferredHeight() const {
  const float ppu = Canvas::ScreenScaleFactor();
  return TextRenderer::Shared().MeasureText(text, Settings(ppu, fontSize, true)).y / ppu;
}

void Text::SetNativeSize() {
  if (RectTransform* rt = rectTransform()) rt->SetSizeDelta({preferredWidth(), preferredHeight()});
}

const Texture* Text::PopulateMesh(Mesh& mesh, const Affine2D& m) {
  if (text.empty()) return nullptr;
  RectTransform* rt = rectTransform();
  if (!rt) return nullptr;
  // The scale comes from the matrix being drawn with, so the texture is rendered at the pixel size
  // it will cover.
  const float ppu = m.Scale();
  if (ppu <= 0) return nullptr;
  const int size = resizeTextForBestFit ? FitAt(ppu).size : fontSize;
  // The caller gets a raw pointer, so this member must hold the texture until the mesh is drawn.
  rendered = TextRenderer::Shared().RenderText(text, Settings(ppu, size, false));
  const Rect q = Quad(rt->rect(), {static_cast<float>(rendered->width()), static_cast<float>(rendered->height())}, ppu);
  QuadGeometry::Corners c{m.Apply({q.xMin(), q.yMin()}), m.Apply({q.xMin(), q.yMax()}), m.Apply({q.xMax(), q.yMax()}),
                          m.Apply({q.xMax(), q.yMin()})};
  QuadGeometry::AppendQuad(mesh, c, Rect(0, 0, 1, 1), color);
  return rendered.get();
}

}  // namespace engine
