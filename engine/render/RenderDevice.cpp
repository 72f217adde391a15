#include "engine/render/RenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/PixelMemory.h"

namespace engine {
namespace {
// SDL's software rasterizer truncates positions to half pixels, so float noise such as
// 63.9999 for 64 would move a whole edge by half a pixel; snap it away first.
float Snap(float v) { return std::round(v * 256.0f) / 256.0f; }

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Screen rect (y up) to SDL rows, rounded outward and clipped to the target.
SDL_Rect ToSdl(const Rect& r, int w, int h) {
  const int x0 = std::max(0, static_cast<int>(std::floor(r.xMin())));
  const int x1 = std::min(w, static_cast<int>(std::ceil(r.xMax())));
  const int y0 = std::max(0, static_cast<int>(std::floor(r.yMin())));
  const int y1 = std::min(h, static_cast<int>(std::ceil(r.yMax())));
  return {x0, h - std::max(y1, y0), std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
}  // namespace

RenderDevice::~RenderDevice() {
  alive.reset();                                // textures must not free their copies once the renderer has freed them
  if (renderer) SDL_DestroyRenderer(renderer);  // frees `frame` and every texture on it
  if (surface) SDL_FreeSurface(surface);
  if (window) {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

std::unique_ptr<RenderDevice> RenderDevice::CreateHeadless(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Errorf("RenderDevice: bad headless size {}x{}", width, height);
    return nullptr;
  }
  UsePixelMemoryForSdl();
  std::unique_ptr<RenderDevice> d(new RenderDevice());
  d->w = width;
  d->h = height;
  d->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  d->renderer = d->surface ? SDL_CreateSoftwareRenderer(d->surface) : nullptr;
  if (!d->renderer) {
    Log::Errorf("RenderDevice: cannot create a {}x{} software renderer: {}", width, height, SDL_GetError());
    return nullptr;
  }
  d->alive = std::make_shared<int>(0);
  SDL_SetRenderDrawBlendMode(d->renderer, SDL_BLENDMODE_BLEND);
  return d;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateWindow(int logicalWidth, int logicalHeight,
                                                         const std::string& title) {
  if (logicalWidth <= 0 || logicalHeight <= 0) {
    Log::Errorf("RenderDevice: bad logical size {}x{}", logicalWidth, logicalHeight);
    return nullptr;
  }
  UsePixelMemoryForSdl();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Errorf("RenderDevice: no video device: {}", SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<RenderDevice> d(new RenderDevice());
  d->w = logicalWidth;
  d->h = logicalHeight;
  // Fit the portrait frame inside the usable desktop, never larger than 1:1.
  SDL_Rect usable{0, 0, logicalWidth, logicalHeight};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, logicalWidth, logicalHeight};
  const double scale = std::min({1.0, 0.95 * usable.w / logicalWidth, 0.95 * usable.h / logicalHeight});
  const int ww = std::max(1, static_cast<int>(logicalWidth * scale));
  const int wh = std::max(1, static_cast<int>(logicalHeight * scale));
  d->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!d->window) {
    Log::Errorf("RenderDevice: cannot create a window: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // SDL turns batching off when SDL_RENDER_DRIVER forces a driver; on, both drivers are compared alike.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  d->renderer = SDL_CreateRenderer(d->window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!d->renderer) d->renderer = SDL_CreateRenderer(d->window, -1, SDL_RENDERER_SOFTWARE);
  if (!d->renderer) {
    Log::Errorf("RenderDevice: cannot create a window renderer: {}", SDL_GetError());
    return nullptr;  // the destructor closes the window
  }
  d->alive = std::make_shared<int>(0);
  // Drawing goes straight to the window at its own size, SDL scaling every draw: a window smaller
  // than the logical size costs that much less to fill.
  SDL_RenderSetLogicalSize(d->renderer, logicalWidth, logicalHeight);
  SDL_SetRenderDrawBlendMode(d->renderer, SDL_BLENDMODE_BLEND);
  return d;
}

void RenderDevice::SetOffscreen(bool on) {
  if (!window) return;
  offscreen = on;
  UseFrameTarget();
}

void RenderDevice::UseFrameTarget() const {
  if (!window) return;
  if (offscreen && !frame) {
    frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!frame) Log::Warningf("RenderDevice: no offscreen frame ({}); captures read the window", SDL_GetError());
  }
  SDL_Texture* want = offscreen ? frame : nullptr;
  if (SDL_GetRenderTarget(renderer) != want) {
    SDL_SetRenderTarget(renderer, want);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  }
}

void RenderDevice::BeginFrame(const Color& c) {
  UseFrameTarget();
  SetClipRect(std::nullopt);
  SDL_SetRenderDrawColor(renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
  // Headless, the clear waits for the first draw: a frame that starts with an opaque image over
  // the whole screen needs none.
  clearPending = true;
  if (window && !offscreen) ClearNow();
}

void RenderDevice::ClearNow() {
  if (!clearPending) return;
  clearPending = false;
  SDL_RenderClear(renderer);
}

namespace {
// Big textured triangles are cut along a fixed screen grid (cells of 384 px: 768 already
// overflows with a full-screen texture, 512 just holds). A shared edge is cut at the same grid
// lines from both sides, so neighbouring pieces meet at the same points and leave no cracks.
constexpr float kCell = 384.f;

SDL_Vertex Lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  auto mix = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (static_cast<float>(y) - x) * t)); };
  return SDL_Vertex{
      SDL_FPoint{a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t},
      SDL_Color{mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
                mix(a.color.a, b.color.a)},
      SDL_FPoint{a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t,
                 a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t}};
}

// The point where edge a→b crosses the line coordinate == value (axis 0: x, 1: y). The cut is
// computed from the lower endpoint, whichever way the edge runs, so both triangles of a shared
// edge find the very same point.
SDL_Vertex Cross(const SDL_Vertex& a, const SDL_Vertex& b, int axis, float value) {
  const SDL_Vertex& lo = (axis == 0 ? a.position.x < b.position.x : a.position.y < b.position.y) ? a : b;
  const SDL_Vertex& hi = &lo == &a ? b : a;
  float l = axis == 0 ? lo.position.x : lo.position.y;
  float h = axis == 0 ? hi.position.x : hi.position.y;
  SDL_Vertex v = Lerp(lo, hi, (value - l) / (h - l));
  if (axis == 0)
    v.position.x = value;
  else
    v.position.y = value;
  v.position.x = Snap(v.position.x);
  v.position.y = Snap(v.position.y);
  return v;
}

using Polygon = std::vector<SDL_Vertex>;

// Cuts a convex polygon along the line coordinate == value into the parts below and above it.
void Cut(const Polygon& poly, int axis, float value, Polygon& below, Polygon& above) {
  below.clear();
  above.clear();
  auto side = [&](const SDL_Vertex& v) { return (axis == 0 ? v.position.x : v.position.y) - value; };
  for (size_t i = 0; i < poly.size(); ++i) {
    const SDL_Vertex& a = poly[i];
    const SDL_Vertex& b = poly[(i + 1) % poly.size()];
    float sa = side(a), sb = side(b);
    if (sa <= 0) below.push_back(a);
    if (sa >= 0) above.push_back(a);
    if ((sa < 0 && sb > 0) || (sa > 0 && sb < 0)) {
      SDL_Vertex c = Cross(a, b, axis, value);
      below.push_back(c);
      above.push_back(c);
    }
  }
}

void Emit(const Polygon& poly, std::vector<SDL_Vertex>& out) {
  for (size_t i = 1; i + 1 < poly.size(); ++i) {
    out.push_back(poly[0]);
    out.push_back(poly[i]);
    out.push_back(poly[i + 1]);
  }
}

void CutAlong(const Polygon& poly, int axis, std::vector<SDL_Vertex>& out) {
  if (poly.size() < 3) return;
  float lo = 1e30f, hi = -1e30f;
  for (auto& v : poly) {
    float c = axis == 0 ? v.position.x : v.position.y;
    lo = std::min(lo, c);
    hi = std::max(hi, c);
  }
  float line = (std::floor(lo / kCell) + 1) * kCell;
  if (line >= hi) {
    if (axis == 0)
      CutAlong(poly, 1, out);
    else
      Emit(poly, out);
    return;
  }
  Polygon below, above;
  Cut(poly, axis, line, below, above);
  if (axis == 0)
    CutAlong(below, 1, out);
  else
    Emit(below, out);
  CutAlong(above, axis, out);
}

bool Big(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  auto cell = [](float v) { return std::floor(v / kCell); };
  float x0 = std::min({a.position.x, b.position.x, c.position.x}),
        x1 = std::max({a.position.x, b.position.x, c.position.x});
  float y0 = std::min({a.position.y, b.position.y, c.position.y}),
        y1 = std::max({a.position.y, b.position.y, c.position.y});
  return x1 - x0 > kCell || y1 - y0 > kCell || cell(x0) != cell(x1) || cell(y0) != cell(y1);
}
}  // namespace

bool RenderDevice::NeedsSplit(const std::vector<SDL_Vertex>& v, const int* indices, int ni, int n) {
  int count = indices ? ni : n;
  for (int i = 0; i + 2 < count; i += 3) {
    int ia = indices ? indices[i] : i, ib = indices ? indices[i + 1] : i + 1, ic = indices ? indices[i + 2] : i + 2;
    if (ia < 0 || ib < 0 || ic < 0 || ia >= n || ib >= n || ic >= n) continue;
    if (Big(v[ia], v[ib], v[ic])) return true;
  }
  return false;
}

void RenderDevice::SplitLargeTriangles(const std::vector<SDL_Vertex>& v, const int* indices, int ni, int n,
                                       std::vector<SDL_Vertex>& out) {
  out.clear();
  int count = indices ? ni : n;
  Polygon poly;
  for (int i = 0; i + 2 < count; i += 3) {
    int ia = indices ? indices[i] : i, ib = indices ? indices[i + 1] : i + 1, ic = indices ? indices[i + 2] : i + 2;
    if (ia < 0 || ib < 0 || ic < 0 || ia >= n || ib >= n || ic >= n) continue;
    if (!Big(v[ia], v[ib], v[ic])) {
      out.push_back(v[ia]);
      out.push_back(v[ib]);
      out.push_back(v[ic]);
      continue;
    }
    poly.assign({v[ia], v[ib], v[ic]});
    CutAlong(poly, 0, out);
  }
}

void RenderDevice::DrawGeometry(const Texture* tex, const Vertex* v, int n, const int* indices, int ni) {
  if (!v || n <= 0) return;
  if (listener)
    listener(tex, {v, static_cast<std::size_t>(n)},
             indices ? std::span<const int>(indices, static_cast<std::size_t>(ni)) : std::span<const int>());
  // A draw wholly off the screen or outside the clip shows nothing: it is skipped before its
  // texture is put on the renderer, so pictures scrolled or parked out of sight cost no memory there.
  float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
  for (int i = 1; i < n; ++i) {
    minX = std::min(minX, v[i].position.x), maxX = std::max(maxX, v[i].position.x);
    minY = std::min(minY, v[i].position.y), maxY = std::max(maxY, v[i].position.y);
  }
  Rect visible(0, 0, static_cast<float>(w), static_cast<float>(h));
  if (clip)
    visible = Rect::MinMaxRect(std::max(visible.xMin(), clip->xMin()), std::max(visible.yMin(), clip->yMin()),
                               std::min(visible.xMax(), clip->xMax()), std::min(visible.yMax(), clip->yMax()));
  if (maxX < visible.xMin() || minX > visible.xMax() || maxY < visible.yMin() || minY > visible.yMax()) return;
  UseFrameTarget();
  SDL_Texture* native = tex ? tex->NativeFor(renderer, alive) : nullptr;
  if (tex && !native) return;  // already logged by the texture
  if (!quadsAsCopies || !indices) {
    DrawTriangles(native, tex, v, n, indices, ni);
    return;
  }
  // Image copies where the quads allow them, in drawing order with the triangles between them.
  const std::span<const int> all(indices, static_cast<std::size_t>(std::max(ni, 0)));
  const int tw = tex ? tex->width() : 0, th = tex ? tex->height() : 0;
  loose.clear();
  for (std::size_t at = 0; at + 2 < all.size();) {
    int first = 0;
    std::optional<ImageCopy> copy;
    if (QuadCopy::IsQuad(all, at, n, first) &&
        (copy = QuadCopy::Read(std::span<const Vertex, 4>(v + first, 4), tw, th, static_cast<float>(h))) &&
        (tex || copy->AxisAligned())) {
      if (!loose.empty()) DrawTriangles(native, tex, v, n, loose.data(), static_cast<int>(loose.size()));
      loose.clear();
      DrawCopy(native, tex, *copy);
      at += 6;
      continue;
    }
    loose.insert(loose.end(), all.begin() + static_cast<std::ptrdiff_t>(at),
                 all.begin() + static_cast<std::ptrdiff_t>(at + 3));
    at += 3;
  }
  if (!loose.empty()) DrawTriangles(native, tex, v, n, loose.data(), static_cast<int>(loose.size()));
}

namespace {
// One axis of a scaled copy that reaches past the target [0, limit) (output pixels): narrows it to
// the source texels whose images touch the target, with the output edges of those texels rounded
// to whole pixels as the copy's own are. SDL's software renderer otherwise scales such a copy
// into a temporary picture of its whole size first, which for a sprite zoomed far past the screen
// is a hundred megabytes. The texels kept land where they did: the copy looks the same. False
// when no texel lands on the target.
bool CropAxis(int& src0, int& srcLen, float& e0, float& e1, float limit, bool flip) {
  if (e0 >= 0 && e1 <= limit) return true;
  if (e1 <= 0 || e0 >= limit || srcLen <= 0) return false;
  const float perTexel = (e1 - e0) / static_cast<float>(srcLen);
  // Texels counted from the one drawn at e0.
  const int a = std::clamp(static_cast<int>(std::floor(-e0 / perTexel)), 0, srcLen);
  const int b = std::clamp(static_cast<int>(std::ceil((limit - e0) / perTexel)), 0, srcLen);
  if (b <= a) return false;
  const float n0 = a == 0 ? e0 : std::round(e0 + static_cast<float>(a) * perTexel);
  const float n1 = b == srcLen ? e1 : std::round(e0 + static_cast<float>(b) * perTexel);
  if (n1 <= n0) return false;
  src0 += flip ? srcLen - b : a;
  srcLen = b - a;
  e0 = n0;
  e1 = n1;
  return true;
}
}  // namespace

void RenderDevice::DrawCopy(SDL_Texture* native, const Texture* tex, const ImageCopy& c) {
  const Color32 col = c.color;
  if (col.a == 0) return;
  // SDL truncates a copy's position and size apart (after scaling them to the window), which
  // leaves a crack between copies that share an edge. Edges rounded here to whole pixels of the
  // output meet exactly; a quarter pixel more keeps SDL's truncation on them.
  float sx = 1, sy = 1;
  if (window && !offscreen) SDL_RenderGetScale(renderer, &sx, &sy);
  float x0 = std::round((c.centerX - c.width / 2) * sx), x1 = std::round((c.centerX + c.width / 2) * sx);
  float y0 = std::round((c.centerY - c.height / 2) * sy), y1 = std::round((c.centerY + c.height / 2) * sy);
  if (x1 <= x0 || y1 <= y0) return;
  SDL_Rect src{c.srcX, c.srcY, c.srcW, c.srcH};
  // Unrotated textured copies keep only what lands on the target (rotated ones are left whole).
  if (native && c.degrees == 0 &&
      (!CropAxis(src.x, src.w, x0, x1, static_cast<float>(w) * sx, c.flipX) ||
       !CropAxis(src.y, src.h, y0, y1, static_cast<float>(h) * sy, c.flipY)))
    return;
  const SDL_FRect dst{(x0 + 0.25f) / sx, (y0 + 0.25f) / sy, (x1 - x0 + 0.25f) / sx, (y1 - y0 + 0.25f) / sy};
  if (!native) {
    ClearNow();
    // An untextured rectangle: a filled one in its colour.
    SDL_SetRenderDrawBlendMode(renderer, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, col.r, col.g, col.b, col.a);
    SDL_RenderFillRectF(renderer, &dst);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return;
  }
  // Opaque parts of a texture, in an opaque tint, need no blending: a plain copy is far cheaper.
  const bool opaque = col.a == 255 && tex->Opaque(src.x, src.y, src.w, src.h);
  const bool coversAll = c.AxisAligned() && x0 <= 0 && y0 <= 0 && x1 >= static_cast<float>(w) * sx &&
                         y1 >= static_cast<float>(h) * sy && !clip;
  if (!(opaque && coversAll)) ClearNow();
  clearPending = false;
  SDL_SetTextureBlendMode(native, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(native, col.r, col.g, col.b);
  SDL_SetTextureAlphaMod(native, col.a);
  int failed;
  if (c.AxisAligned()) {
    failed = SDL_RenderCopyF(renderer, native, &src, &dst);
  } else {
    const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    failed = SDL_RenderCopyExF(renderer, native, &src, &dst, c.degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
  if (failed != 0) Log::Warningf("RenderDevice: drawing failed: {}", SDL_GetError());
}

void RenderDevice::DrawTriangles(SDL_Texture* native, const Texture* tex, const Vertex* v, int n, const int* indices,
                                 int ni) {
  ClearNow();
  if (native) {
    // Copies leave their tint and blending on the texture; triangles carry theirs in the vertices.
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(native, 255, 255, 255);
    SDL_SetTextureAlphaMod(native, 255);
  }
  scratch.resize(static_cast<std::size_t>(n));
  const float fh = static_cast<float>(h);
  // SDL's software sampler reads one texel past the edge for a uv of exactly 1, which runs off
  // the end of a large texture; keep uvs within the outer texels' centres.
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  if (tex && tex->width() > 0 && tex->height() > 0) {
    u0 = 0.5f / static_cast<float>(tex->width());
    v0 = 0.5f / static_cast<float>(tex->height());
    u1 = 1.0f - u0;
    v1 = 1.0f - v0;
  }
  for (int i = 0; i < n; ++i) {
    const Vertex& s = v[i];
    scratch[i] = SDL_Vertex{SDL_FPoint{Snap(s.position.x), Snap(fh - s.position.y)},
                            SDL_Color{ToByte(s.color.r), ToByte(s.color.g), ToByte(s.color.b), ToByte(s.color.a)},
                            SDL_FPoint{std::clamp(s.uv.x, u0, u1), std::clamp(1.0f - s.uv.y, v0, v1)}};
  }
  // SDL's software rasterizer overflows its fixed-point sums on large textured triangles (a
  // 512-texel texture over the whole screen reads outside the texture), so big triangles are
  // cut into grid cells before they reach it.
  if (native && NeedsSplit(scratch, indices, ni, n)) {
    SplitLargeTriangles(scratch, indices, ni, n, split);
    if (SDL_RenderGeometry(renderer, native, split.data(), static_cast<int>(split.size()), nullptr, 0) != 0)
      Log::Warningf("RenderDevice: drawing failed: {}", SDL_GetError());
    return;
  }
  // SDL checks the indices against the vertex count.
  if (SDL_RenderGeometry(renderer, native, scratch.data(), n, indices, indices ? ni : 0) != 0)
    Log::Warningf("RenderDevice: drawing failed: {}", SDL_GetError());
}

void RenderDevice::DrawMesh(const Texture* tex, const Mesh& mesh) {
  if (mesh.Empty()) return;
  DrawGeometry(tex, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
               static_cast<int>(mesh.indices.size()));
}

void RenderDevice::SetClipRect(std::optional<Rect> rect) {
  UseFrameTarget();
  clip = rect;
  if (!rect) {
    SDL_RenderSetClipRect(renderer, nullptr);
    return;
  }
  SDL_Rect r = ToSdl(*rect, w, h);
  if (r.w == 0 || r.h == 0) {
    // An empty clip must hide everything; SDL treats an empty rect as "no clipping".
    r = {-1, -1, 1, 1};
  }
  SDL_RenderSetClipRect(renderer, &r);
}

void RenderDevice::EndFrame() {
  ClearNow();
  if (window && !offscreen) SDL_RenderPresent(renderer);
}

std::shared_ptr<Texture> RenderDevice::Capture(const Rect& screenRect) const {
  const SDL_Rect r = ToSdl(screenRect, w, h);
  if (r.w == 0 || r.h == 0) {
    Log::Warningf("RenderDevice: capture of ({}, {}, {}, {}) lies off the screen", screenRect.x, screenRect.y,
                  screenRect.width, screenRect.height);
    return nullptr;
  }
  UseFrameTarget();
  const_cast<RenderDevice*>(this)->ClearNow();
  auto tex = Texture::ForOverwrite(r.w, r.h);
  float sx = 1, sy = 1;
  if (window && !offscreen) SDL_RenderGetScale(renderer, &sx, &sy);
  if (sx == 1 && sy == 1) {
    if (SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGBA32, tex->TopDownData(), tex->Pitch()) != 0) {
      Log::Warningf("RenderDevice: capture failed: {}", SDL_GetError());
      return nullptr;
    }
  } else {
    // The window holds the frame at its own size: its pixels, read and stretched back to logical
    // pixels (UiRenderer draws a capture offscreen instead, at full size).
    const SDL_Rect out{static_cast<int>(r.x * sx), static_cast<int>(r.y * sy), std::max(1, static_cast<int>(r.w * sx)),
                       std::max(1, static_cast<int>(r.h * sy))};
    std::vector<std::uint8_t> small(static_cast<std::size_t>(out.w) * out.h * 4);
    if (SDL_RenderReadPixels(renderer, &out, SDL_PIXELFORMAT_RGBA32, small.data(), out.w * 4) != 0) {
      Log::Warningf("RenderDevice: capture failed: {}", SDL_GetError());
      return nullptr;
    }
    std::uint8_t* dst = tex->TopDownData();
    for (int y = 0; y < r.h; ++y)
      for (int x = 0; x < r.w; ++x) {
        const int fx = std::min(out.w - 1, static_cast<int>(x * sx)),
                  fy = std::min(out.h - 1, static_cast<int>(y * sy));
        std::memcpy(dst + (static_cast<std::size_t>(y) * r.w + x) * 4,
                    small.data() + (static_cast<std::size_t>(fy) * out.w + fx) * 4, 4);
      }
  }
  tex->MarkDirty();
  return tex;
}

}  // namespace engine
