#pragma once
// Compares two drawings of the same frame: the UI's frame drawn with image copies and the same
// frame drawn as triangles only, pixel by pixel.
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

class FrameCompare {
 public:
  // The tolerance the two ways are held to. Edges are rounded by other rules, so an edge may sit a
  // pixel apart: a pixel matches when the other frame has, at the same place or at a neighbour
  // within kReach pixels, a pixel with no channel more than kChannelLimit apart. SDL's triangles
  // also sample up to a texel off across a scaled image (they map u to u x (width - 1)), so the
  // outlines of scaled art drift by a pixel or two: a frame passes while at most kShareLimit of
  // its pixels match nothing, in either direction.
  static constexpr int kChannelLimit = 40;
  static constexpr int kReach = 1;
  static constexpr double kShareLimit = 0.02;

  struct Difference {
    int largest = 0;               // the largest channel difference of any pixel, 0..255
    int pixelsOver = 0;            // pixels with a channel differing by more than the limit
    double shareOver = 0;          // those pixels over all pixels
    int firstX = -1, firstY = -1;  // the first of them (y up), for the failure message
    std::string Describe() const;
  };
  struct BothWays {
    std::shared_ptr<Texture> copies, triangles;
  };

  // Frames of different sizes differ everywhere. `largest` is the largest difference of a pixel
  // from the best match within reach.
  static Difference Compare(const Texture& a, const Texture& b, int channelLimit = kChannelLimit, int reach = kReach);
  // The UI's current frame, drawn once with image copies and once as triangles only.
  static BothWays DrawBothWays();
};

}  // namespace engine
