#pragma once
// The one drawing path of the engine, over an SDL renderer. Two targets share every call: a
// portrait desktop window, and an in-memory software surface for headless runs and tests.
// Coordinates are screen pixels with the origin at the bottom-left and y up; the device flips
// them to SDL's y-down rows.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/QuadCopy.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;

namespace engine {

class RenderDevice {
 public:
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  // Software rendering into memory; needs no display (works with SDL_VIDEODRIVER=dummy).
  // Null and an error line when the surface or renderer cannot be made.
  static std::unique_ptr<RenderDevice> CreateHeadless(int width, int height);
  // A window sized to fit the desktop at the logical size's aspect; drawing stays in logical
  // pixels. Null and an error line when there is no video device.
  static std::unique_ptr<RenderDevice> CreateWindow(int logicalWidth = 1080, int logicalHeight = 1920,
                                                    const std::string& title = "");

  int width() const { return w; }
  int height() const { return h; }
  bool headless() const { return window == nullptr; }

  void BeginFrame(const Color& clearColor);
  // tex null draws untextured (white texels tinted by the vertex colours).
  void DrawGeometry(const Texture* tex, const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  void DrawMesh(const Texture* tex, const Mesh& mesh);
  // Quads that are image copies (see QuadCopy) draw as SDL copies, the rest as triangles; off, every
  // draw is triangles (tests compare the two ways).
  void SetQuadsAsCopies(bool on) { quadsAsCopies = on; }
  // Screen pixels, y up; nullopt switches clipping off. Edges round outward to whole pixels.
  void SetClipRect(std::optional<Rect> rect);
  std::optional<Rect> clipRect() const { return clip; }
  // Presents in a window; nothing more headless.
  void EndFrame();
  // Window: the frames that follow are drawn into a picture of the logical size instead of the
  // window, and not presented, until switched back; captures then read that picture. Headless:
  // nothing changes.
  void SetOffscreen(bool on);

  // Reads a rectangle of the frame drawn so far (screen pixels, y up), clipped to the screen.
  // Null and a warning when nothing of it lies on the screen.
  std::shared_ptr<Texture> Capture(const Rect& screenRect) const;
  std::shared_ptr<Texture> Capture() const { return Capture(Rect(0, 0, static_cast<float>(w), static_cast<float>(h))); }

  // For code that must talk to SDL directly (benchmarks, the window's event loop).
  SDL_Renderer* NativeRenderer() const { return renderer; }
  SDL_Window* NativeWindow() const { return window; }
  SDL_Texture* NativeTexture(const Texture& tex) const { return tex.NativeFor(renderer, alive); }
  // Sees every draw as it is asked for, before it is drawn (benchmarks replay a frame with bare
  // SDL calls). Indices are empty for draws without them.
  using DrawListener =
      std::function<void(const Texture* tex, std::span<const Vertex> vertices, std::span<const int> indices)>;
  void SetDrawListener(DrawListener l) { listener = std::move(l); }

 private:
  RenderDevice() = default;
  void UseFrameTarget() const;

  int w = 0, h = 0;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // headless target
  SDL_Renderer* renderer = nullptr;
  mutable SDL_Texture* frame = nullptr;  // window: the logical-size picture of offscreen frames, made when first used
  bool offscreen = false;
  bool clearPending = false;  // BeginFrame's clear, done before the first draw that needs it
  void ClearNow();
  std::shared_ptr<const void> alive;  // expires with the renderer; textures check it before freeing
  std::optional<Rect> clip;
  DrawListener listener;
  std::vector<SDL_Vertex> scratch;
  std::vector<SDL_Vertex> split;
  void DrawTriangles(SDL_Texture* native, const Texture* tex, const Vertex* v, int n, const int* indices, int ni);
  void DrawCopy(SDL_Texture* native, const Texture* tex, const ImageCopy& copy);
  bool quadsAsCopies = true;
  std::vector<int> loose;  // indices of the triangles between copies
  static bool NeedsSplit(const std::vector<SDL_Vertex>& v, const int* indices, int ni, int n);
  static void SplitLargeTriangles(const std::vector<SDL_Vertex>& v, const int* indices, int ni, int n,
                                  std::vector<SDL_Vertex>& out);
};

}  // namespace engine
