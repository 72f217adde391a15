#pragma once
// Reading the rendered frame into a texture. Call it after waiting for the end of the frame
// (co_await WaitForEndOfFrame()): the frame then holds everything this frame drew.
#include <memory>

#include "engine/render/Texture.h"
#include "engine/render/Types.h"

namespace engine {

class ScreenCapture {
 public:
  // The whole screen.
  static std::shared_ptr<Texture> CaptureScreenshotAsTexture();
  // A rectangle in screen pixels (origin bottom-left), clipped to the screen; null and a
  // warning when nothing of it is on the screen.
  static std::shared_ptr<Texture> ReadPixels(const Rect& screenRect);
};

}  // namespace engine
