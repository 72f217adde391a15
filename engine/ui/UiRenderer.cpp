/*
 * Draws the sorted canvases into a render device and captures the result. One shared state holds
 * the device and settings; Install fills it and hooks RenderFrame into the render phase.
 * RenderFrame lays out each canvas and has a DrawWalk visit its objects, parents before children,
 * gathering graphics into batches that are flushed when texture or clip changes. CaptureFrame
 * reuses a headless frame already drawn in this engine frame, but redraws for a window.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineCore.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

namespace engine {
namespace {

struct RendererState {
  bool installed = false;
  EngineMode mode = EngineMode::Headless;
  std::string windowTitle;
  std::unique_ptr<RenderDevice> device;
  bool every = false;
  Color clear = Color::Black();
  long long lastFrame = 0;
  bool drawing = false;
};
RendererState& R() {
  static RendererState s;
  return s;
}
// Assigning a fresh state also releases the device that the old one owned.
StaticReset resetRenderer{[] { R() = RendererState{}; }};

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  const float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
  const float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
  // Disjoint rectangles give an empty one instead of a negative size: x ranges 0 to 10 and 20 to
  // 30 yield 20 to 20, which Draw then skips.
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// One walk over a canvas; consecutive graphics with the same texture and clip share a draw call.
class DrawWalk {
 public:
  explicit DrawWalk(RenderDevice& d) : dev(d) {}

  void Canvas(engine::Canvas* canvas) {
    GameObject* go = canvas->gameObject();
    if (!go->activeInHierarchy()) return;
    Transform* t = go->transform();
    const Affine2D parentMap = t->parent() ? Affine2D::World(*t->parent()) : Affine2D{};
    auto* prt = t->parent() ? dynamic_cast<RectTransform*>(t->parent()) : nullptr;
    // The walk starts without a clip, so a canvas drawn in its own turn is not cut by masks above
    // it.
    Visit(go, parentMap, prt ? prt->rect() : Rect(), std::nullopt, true);
    Flush();
  }

  void Finish() {
    Flush();
    dev.SetClipRect(std::nullopt);
  }

 private:
  void Visit(GameObject* go, const Affine2D& parentMap, const Rect& parentRect, std::optional<Rect> clip, bool root) {
    if (!go->activeInHierarchy()) return;
    const auto& comps = go->Components();
    // The mask is found before anything is drawn, because it decides whether this object's
    // graphics show, whatever the component order.
    Mask* mask = nullptr;
    for (auto& c : comps) {
      const unsigned kind = UiTypes::Of(c.get());
      if ((kind & UiTypes::Canvas) && !root) {
        auto* cv = static_cast<engine::Canvas*>(c.get());
        // Returning here leaves out the whole subtree, which would otherwise be drawn twice.
        if (cv->enabled() && cv->overrideSorting) return;  // drawn in its own turn
      }
      if ((kind & UiTypes::Mask) && static_cast<Mask*>(c.get())->enabled()) mask = static_cast<Mask*>(c.get());
    }
    Transform* t = go->transform();
    const Affine2D m = parentMap * Affine2D::Local(*t);
    auto* rt = (UiTypes::Of(t) & UiTypes::RectTransform) ? static_cast<RectTransform*>(t) : nullptr;
    const Rect r = rt ? rt->RectIn(parentRect) : Rect();
    for (auto& c : comps) {
      if (!(UiTypes::Of(c.get()) & UiTypes::Graphic)) continue;
      auto* g = static_cast<Graphic*>(c.get());
      if (!g->enabled() || (mask && !mask->showMaskGraphic)) continue;
      Draw(g, m, clip);
    }
    // The clip narrows only after this object's own graphics are drawn, so a mask cuts its
    // descendants and not itself. Nested masks intersect.
    if (mask && rt) clip = Intersect(clip, m.Bounds(r));
    for (Transform* child : t->Children()) Visit(child->gameObject(), m, r, clip, false);
  }

  void Draw(Graphic* g, const Affine2D& m, const std::optional<Rect>& clip) {
    if (clip && (clip->width <= 0 || clip->height <= 0)) return;
    scratch.Clear();
    const Texture* tex = g->PopulateMesh(scratch, m);
    if (scratch.Empty()) return;
    // Only neighbours in drawing order are merged; joining across a different texture or clip
    // would change what overlaps what.
    if (!batch.Empty() && (tex != batchTexture || clip != batchClip)) Flush();
    batchTexture = tex;
    batchClip = clip;
    // Indices count from the start of each graphic's mesh, so they shift by the vertices already
    // gathered: after 4 vertices, 0, 1, 2 become 4, 5, 6.
    const int base = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), scratch.vertices.begin(), scratch.vertices.end());
    for (int i : scratch.indices) batch.indices.push_back(base + i);
  }

  void Flush() {
    if (batch.Empty()) return;
    if (dev.clipRect() != batchClip) dev.SetClipRect(batchClip);
    // The batch holds a bare texture pointer, so each graphic must keep its texture alive until
    // this call.
    dev.DrawMesh(batchTexture, batch);
    batch.Clear();
  }

  RenderDevice& dev;
  Mesh scratch, batch;
  const Texture* batchTexture = nullptr;
  std::optional<Rect> batchClip;
};

}  // namespace

void UiRenderer::Install(EngineCore& core, EngineMode mode, const std::string& windowTitle,
                         std::unique_ptr<RenderDevice> device) {
  RendererState& s = R();
  // Mode and title must be stored before Device() below, which reads them to open the window.
  s.installed = true;
  s.mode = mode;
  s.windowTitle = windowTitle;
  if (device)
    s.device = std::move(device);
  else if (mode == EngineMode::Window)
    Device();  // the window opens with the engine
  core.AddPhaseHook(FramePhase::Render, [] {
    RendererState& st = R();
    // A headless engine skips drawing here unless asked to draw every frame, leaving it to
    // captures.
    if (st.mode == EngineMode::Window || st.every || (st.device && !st.device->headless())) RenderFrame();
  });
}

bool UiRenderer::Installed() { return R().installed; }

RenderDevice* UiRenderer::Device() {
  RendererState& s = R();
  const int w = Screen::width(), h = Screen::height();
  // A headless device is replaced when the screen size changes, so pointers from earlier calls
  // must not be kept. A window's device stays.
  if (s.device && s.device->headless() && (s.device->width() != w || s.device->height() != h)) s.device.reset();
  if (!s.device) {
    if (s.mode == EngineMode::Window) {
      s.device = RenderDevice::CreateWindow(w, h, s.windowTitle);
      if (!s.device) Log::Warning("No window could be opened; drawing headless");
    }
    // This serves headless mode and is also the fallback when a window could not be opened.
    if (!s.device) s.device = RenderDevice::CreateHeadless(w, h);
  }
  return s.device.get();
}

void UiRenderer::RenderFrame() {
  RendererState& s = R();
  RenderDevice* dev = Device();
  // The flag stops a nested call, made while graphics are being populated, from starting a second
  // frame inside this one.
  if (!dev || s.drawing) return;
  s.drawing = true;
  dev->BeginFrame(s.clear);
  DrawWalk walk(*dev);
  for (Canvas* c : CanvasList::Sorted()) {
    // Layout must precede the walk, which turns the rectangles into vertices.
    c->UpdateRootLayout();
    walk.Canvas(c);
  }
  // The last batch is flushed and the clip cleared before the frame ends, so no clip carries over
  // to the next one.
  walk.Finish();
  dev->EndFrame();
  s.lastFrame = Time::frameCount();
  s.drawing = false;
}

void UiRenderer::SetRenderEveryFrame(bool every) { R().every = every; }
bool UiRenderer::renderEveryFrame() { return R().every; }
void UiRenderer::SetClearColor(const Color& color) { R().clear = color; }
long long UiRenderer::LastRenderedFrame() { return R().lastFrame; }

std::shared_ptr<Texture> UiRenderer::CaptureFrame(const Rect& screenRect) {
  if (R().device && !R().device->headless()) {
    // A window shows the frame at the window's size; a capture draws it again at full size.
    RenderDevice* dev = R().device.get();
    // Offscreen mode must span both the drawing and the capture, and is switched off before
    // returning so that later frames reach the window.
    dev->SetOffscreen(true);
    RenderFrame();
    auto shot = dev->Capture(screenRect);
    dev->SetOffscreen(false);
    return shot;
  }
  // A headless frame already drawn in this engine frame is reused, so UI changes made since then
  // do not show in the capture.
  if (R().lastFrame != Time::frameCount() || !R().device) RenderFrame();
  RenderDevice* dev = Device();
  return dev ? dev->Capture(screenRect) : nullptr;
}

std::shared_ptr<Texture> UiRenderer::CaptureFrame() {
  return CaptureFrame(Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

}  // namespace engine
