/*
 * Draws the UI frame in two ways and measures how far two frames differ. DrawBothWays captures the
 * pair, Compare scores each pixel with BestMatch, and Describe puts the result into a message.
 * Pixels are read as rows from the top, four bytes each, while reported positions count y from the
 * bottom.
 */
#include "engine/testing/FrameCompare.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/ui/UiRenderer.h"

namespace engine {

std::string FrameCompare::Difference::Describe() const {
  return fmt::format("largest channel difference {}, {} pixels over the limit ({:.3f} %), the first at ({}, {})",
                     largest, pixelsOver, shareOver * 100, firstX, firstY);
}

namespace {
// The smallest, over the pixels of `other` within reach of (x, row), of the largest channel
// difference from `mine`'s pixel there.
int BestMatch(const std::uint8_t* mine, const std::uint8_t* other, int w, int h, int x, int row, int reach) {
  const std::uint8_t* p = mine + (static_cast<std::size_t>(row) * w + x) * 4;
  int best = 255;
  // An exact match ends both loops early. Neighbours outside the frame are skipped, so a corner
  // pixel with reach 1 has four candidates.
  for (int dy = -reach; dy <= reach && best > 0; ++dy)
    for (int dx = -reach; dx <= reach && best > 0; ++dx) {
      const int ox = x + dx, oy = row + dy;
      if (ox < 0 || oy < 0 || ox >= w || oy >= h) continue;
      const std::uint8_t* q = other + (static_cast<std::size_t>(oy) * w + ox) * 4;
      int worst = 0;
      for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(p[c] - q[c]));
      best = std::min(best, worst);
    }
  return best;
}
}  // namespace

FrameCompare::Difference FrameCompare::Compare(const Texture& a, const Texture& b, int channelLimit, int reach) {
  Difference d;
  if (a.width() != b.width() || a.height() != b.height()) {
    d.largest = 255;
    d.pixelsOver = std::max(a.width() * a.height(), b.width() * b.height());
    d.shareOver = 1;
    return d;
  }
  const std::uint8_t* pa = a.TopDownData();
  const std::uint8_t* pb = b.TopDownData();
  const int w = a.width(), h = a.height();
  for (int row = 0; row < h; ++row)
    for (int x = 0; x < w; ++x) {
      // One direction would miss a thin line present in only one frame: the line's pixel finds no
      // match, but the plain pixel opposite finds a plain neighbour.
      const int worst = std::max(BestMatch(pa, pb, w, h, x, row, reach), BestMatch(pb, pa, w, h, x, row, reach));
      d.largest = std::max(d.largest, worst);
      if (worst <= channelLimit) continue;
      // Row 0 is the top, so in a frame 100 high it is reported as y 99.
      if (d.pixelsOver++ == 0) d.firstX = x, d.firstY = h - 1 - row;
    }
  d.shareOver = w * h > 0 ? static_cast<double>(d.pixelsOver) / (static_cast<double>(w) * h) : 0;
  return d;
}

FrameCompare::BothWays FrameCompare::DrawBothWays() {
  BothWays both;
  RenderDevice* dev = UiRenderer::Device();
  if (!dev) return both;
  UiRenderer::RenderFrame();
  both.copies = dev->Capture();
  // The first frame has to be captured before this switch and the redraw. Copies are on after the
  // call, whatever the setting was before.
  dev->SetQuadsAsCopies(false);
  UiRenderer::RenderFrame();
  both.triangles = dev->Capture();
  dev->SetQuadsAsCopies(true);
  return both;
}

}  // namespace engine
