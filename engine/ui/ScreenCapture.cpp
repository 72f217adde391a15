/*
 * Both captures go to UiRenderer::CaptureFrame, which gets a rectangle only when part of the
 * screen is wanted.
 */
#include "engine/ui/ScreenCapture.h"

#include "engine/ui/UiRenderer.h"

namespace engine {

std::shared_ptr<Texture> ScreenCapture::CaptureScreenshotAsTexture() { return UiRenderer::CaptureFrame(); }
std::shared_ptr<Texture> ScreenCapture::ReadPixels(const Rect& screenRect) {
  return UiRenderer::CaptureFrame(screenRect);
}

}  // namespace engine
