/*
 * Recording listens to the render device while the UI draws one frame, and sorts what arrives into
 * rectangle copies and loose triangles, in drawing order. Replaying walks that list with plain SDL
 * calls on the engine's own renderer, so both sides draw to the same target. The timing loop runs
 * one engine frame and one replay per iteration and reports their averages and ratio. A UI device
 * must exist before recording, and a recorded frame must be destroyed before that renderer, which
 * its textures belong to.
 */
#pragma once
// One frame's draws as the engine asked for them, replayed by a bare SDL program: the yardstick of
// the drawing benchmarks (FrameBench, SalonBench). Engine frames and bare frames alternate in one
// loop, timed by the thread's CPU time.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "ThreadTime.h"
#include "engine/render/QuadCopy.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/UiRenderer.h"

namespace bench {
using engine::Color32;
using engine::QuadCopy;
using engine::Rect;
using engine::RenderDevice;
using engine::Texture;
using engine::UiRenderer;
using engine::Vertex;

// One frame's draws as the engine asked for them, turned once into SDL calls on textures of the
// program's own (nearest sampling, SDL's default; blending off where the image is opaque).
class BareFrame {
 public:
  // Records the frame the UI draws now.
  static BareFrame Record() {
    // The renderer and height are set before the listener is installed, because Add() creates
    // textures with the one and flips y with the other.
    BareFrame f;
    RenderDevice* dev = UiRenderer::Device();
    f.renderer = dev->NativeRenderer();
    f.height = static_cast<float>(dev->height());
    dev->SetDrawListener([&f, dev](const Texture* tex, std::span<const Vertex> v, std::span<const int> idx) {
      f.Add(tex, v, idx, dev->clipRect());
    });
    UiRenderer::RenderFrame();
    // The listener refers to the local f, so it must be removed before the return; it would also
    // go on recording later frames.
    dev->SetDrawListener(nullptr);
    return f;
  }

  void Run() const {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderClear(renderer);
    for (const Draw& d : draws) {
      // Each draw carries its own clip, and a null one lifts the clip left by the draw before it.
      SDL_RenderSetClipRect(renderer, d.clip ? &*d.clip : nullptr);
      if (const auto* c = std::get_if<Copy>(&d.what)) {
        // A copy without a texture is a plain filled rectangle, so its color is drawn directly and
        // not used to tint an image.
        if (!c->texture) {
          SDL_SetRenderDrawBlendMode(renderer, c->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
          SDL_SetRenderDrawColor(renderer, c->color.r, c->color.g, c->color.b, c->color.a);
          SDL_RenderFillRectF(renderer, &c->dst);
          continue;
        }
        SDL_SetTextureBlendMode(c->texture, c->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(c->texture, c->color.r, c->color.g, c->color.b);
        SDL_SetTextureAlphaMod(c->texture, c->color.a);
        if (c->degrees == 0 && c->flip == SDL_FLIP_NONE)
          SDL_RenderCopyF(renderer, c->texture, &c->src, &c->dst);
        else
          SDL_RenderCopyExF(renderer, c->texture, &c->src, &c->dst, c->degrees, nullptr, c->flip);
      } else {
        const auto& t = std::get<Triangles>(d.what);
        SDL_RenderGeometry(renderer, t.texture, t.vertices.data(), static_cast<int>(t.vertices.size()), nullptr, 0);
      }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // SDL may batch its calls; flushing makes the replay's work happen inside the timed span.
    SDL_RenderFlush(renderer);
  }

  // Only the rotated copies, on an already drawn frame.
  BareFrame RotatedOnly() const {
    BareFrame f;
    f.renderer = renderer;
    f.height = height;
    // The copied draws hold bare texture pointers, so the new frame shares ownership of the
    // textures and stays valid if the first one goes away.
    f.textures = textures;
    for (const Draw& d : draws)
      if (const auto* c = std::get_if<Copy>(&d.what); c && c->degrees != 0) f.draws.push_back(d);
    return f;
  }
  size_t Count() const { return draws.size(); }
  size_t CopyCount() const {
    size_t n = 0;
    for (const Draw& d : draws) n += std::holds_alternative<Copy>(d.what);
    return n;
  }

 private:
  // The texture is not owned here; the frame's list of textures keeps it alive. Null stands for a
  // solid rectangle. Opacity is worked out while recording, so a replay does not scan pixels.
  struct Copy {
    SDL_Texture* texture;
    SDL_Rect src;
    SDL_FRect dst;
    double degrees;
    SDL_RendererFlip flip;
    Color32 color;
    bool opaque;
  };
  struct Triangles {
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
  };
  struct Draw {
    std::variant<Copy, Triangles> what;
    std::optional<SDL_Rect> clip;
  };
  using Owned = std::shared_ptr<SDL_Texture>;

  // Uploads an image on its first use and finds it by address afterwards. The pixels are those of
  // that first use; later changes to the source do not reach the copy.
  SDL_Texture* Own(const Texture* tex) {
    for (auto& [from, owned] : textures)
      if (from == tex) return owned.get();
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, tex->width(), tex->height());
    SDL_UpdateTexture(t, nullptr, tex->TopDownData(), tex->Pitch());
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    textures.emplace_back(tex, Owned(t, SDL_DestroyTexture));
    return t;
  }

  // Reads the alpha byte of each pixel, four bytes to a pixel: in an image 100 wide, pixel (3, 2)
  // has its alpha at (2 * 100 + 3) * 4 + 3 = 815. One value below 255 is enough to need blending.
  static bool Opaque(const Texture* tex, const SDL_Rect& r) {
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x)
        if (tex->TopDownData()[(static_cast<size_t>(y) * tex->width() + x) * 4 + 3] != 255) return false;
    return true;
  }

  void Add(const Texture* tex, std::span<const Vertex> v, std::span<const int> idx, std::optional<Rect> clipRect) {
    std::optional<SDL_Rect> clip;
    if (clipRect) {
      // Rounds outward so that partly covered pixels stay inside: 10.4 to 20.2 becomes 10 to 21, a
      // width of 11. The y range is then flipped: at height 1920, 100 to 300 gets its top at 1620.
      const int x0 = static_cast<int>(std::floor(clipRect->xMin())), x1 = static_cast<int>(std::ceil(clipRect->xMax()));
      const int y0 = static_cast<int>(std::floor(clipRect->yMin())), y1 = static_cast<int>(std::ceil(clipRect->yMax()));
      clip = SDL_Rect{x0, static_cast<int>(height) - y1, x1 - x0, y1 - y0};
    }
    SDL_Texture* own = tex ? Own(tex) : nullptr;
    const int tw = tex ? tex->width() : 0, th = tex ? tex->height() : 0;
    // Triangles gather here until a quad or the end of the draw. They are flushed before the quad
    // is added, which keeps the drawing order.
    std::vector<SDL_Vertex> loose;
    auto addTriangle = [&](int a, int b, int c) {
      for (int i : {a, b, c}) {
        const Color32 col = v[i].color.ToColor32();
        loose.push_back(
            {{v[i].position.x, height - v[i].position.y}, {col.r, col.g, col.b, col.a}, {v[i].uv.x, 1 - v[i].uv.y}});
      }
    };
    auto flushLoose = [&] {
      if (!loose.empty()) draws.push_back({Triangles{own, std::move(loose)}, clip});
      // A moved-from vector has no promised content, so it is cleared before being filled again.
      loose.clear();
    };
    // Adding 2 to the position, not subtracting from the size, avoids unsigned wraparound on an
    // empty draw. With 9 indices, a leading quad takes six and a triangle the last three.
    for (size_t at = 0; at + 2 < (idx.empty() ? v.size() : idx.size());) {
      int first = 0;
      if (!idx.empty() && QuadCopy::IsQuad(idx, at, static_cast<int>(v.size()), first)) {
        // A quad that Read() declines falls through to the triangle path, one triangle at a time.
        if (auto c = QuadCopy::Read(std::span<const Vertex, 4>(&v[first], 4), tw, th, height)) {
          flushLoose();
          const SDL_Rect src{c->srcX, c->srcY, c->srcW, c->srcH};
          const int flip = (c->flipX ? SDL_FLIP_HORIZONTAL : 0) | (c->flipY ? SDL_FLIP_VERTICAL : 0);
          // The destination runs from the center: center 100 and width 40 start at 80. The pixel
          // scan is skipped when the color itself is translucent.
          draws.push_back({Copy{own,
                                src,
                                {c->centerX - c->width / 2, c->centerY - c->height / 2, c->width, c->height},
                                c->degrees,
                                static_cast<SDL_RendererFlip>(flip),
                                c->color,
                                c->color.a == 255 && (!tex || Opaque(tex, src))},
                           clip});
          at += 6;
          continue;
        }
      }
      if (idx.empty())
        addTriangle(static_cast<int>(at), static_cast<int>(at) + 1, static_cast<int>(at) + 2);
      else
        addTriangle(idx[at], idx[at + 1], idx[at + 2]);
      at += 3;
    }
    flushLoose();
  }

  SDL_Renderer* renderer = nullptr;
  float height = 0;
  std::vector<std::pair<const Texture*, Owned>> textures;
  std::vector<Draw> draws;
};

// Engine frames and bare frames alternating; the counters carry both and their ratio.
inline void Alternate(benchmark::State& state, const BareFrame& bare) {
  double engineSeconds = 0, bareSeconds = 0;
  for (auto _ : state) {
    const double t0 = ThreadSeconds();
    UiRenderer::RenderFrame();
    // Flushed before the clock is read, as the replay does itself, so that queued engine draws are
    // not charged to the bare side.
    SDL_RenderFlush(UiRenderer::Device()->NativeRenderer());
    const double t1 = ThreadSeconds();
    bare.Run();
    const double t2 = ThreadSeconds();
    engineSeconds += t1 - t0;
    bareSeconds += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  // Totals become milliseconds per iteration: 0.5 s over 100 iterations is 5 ms. A ratio above 1
  // means the engine frame cost more.
  state.counters["engine_ms"] = engineSeconds / n * 1e3;
  state.counters["bare_ms"] = bareSeconds / n * 1e3;
  state.counters["ratio"] = bareSeconds > 0 ? engineSeconds / bareSeconds : 0;
  state.counters["bare_draws"] = static_cast<double>(bare.Count());
}

}  // namespace bench
