#pragma once
// Draws the UI in the render step: canvases in ascending sorting order, each one's graphics in
// hierarchy order (depth first), clipped by masks, through the one render device. Headless, a
// frame is drawn only when something will look at it (a capture, or renderEveryFrame), since
// nobody sees it otherwise; a capture of a frame not yet drawn draws it first.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/EngineMode.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Types.h"

namespace engine {

class EngineCore;

class UiRenderer {
 public:
  // Hooks the render step. device null: a window with the title (Window mode, headless when no
  // display) or a headless surface of the screen's size made on first use.
  static void Install(EngineCore& core, EngineMode mode, const std::string& windowTitle,
                      std::unique_ptr<RenderDevice> device = nullptr);
  // The device the UI draws with (made now if needed); null only when none can be made.
  static RenderDevice* Device();
  static bool Installed();

  // Draws every canvas now into the device (clears first, presents in a window).
  static void RenderFrame();
  // Headless only: draw every frame even when nothing captures it.
  static void SetRenderEveryFrame(bool every);
  static bool renderEveryFrame();
  static void SetClearColor(const Color& color);
  // The frame count of the last drawn frame (0: none yet).
  static long long LastRenderedFrame();

  // A rectangle (screen pixels, y up) of this frame as drawn; draws it first when the render
  // step skipped it. Null and a warning when nothing of it is on the screen.
  static std::shared_ptr<Texture> CaptureFrame(const Rect& screenRect);
  static std::shared_ptr<Texture> CaptureFrame();
};

}  // namespace engine
