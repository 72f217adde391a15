// One UI-heavy frame on a 1080x1920 headless device: 500 rotated, tinted, half-filled sprites
// and 50 cached texts, through the engine's drawing path and through bare SDL_RenderGeometry
// with the same triangles prepared in advance (the rasterizing floor).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/render/QuadGeometry.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextRenderer.h"

namespace {
using namespace engine;

// Lengths are in the units of the 1080x1920 frame with y pointing up; size is the full extent,
// halved in Corners.
struct Sprite {
  Vector2 center;
  Vector2 size;
  float degrees;
  Color tint;
  FillSettings fill;
};

struct Label {
  std::string text;
  Vector2 position;
};

// Built once and then only read by the benchmarks, so they draw the same content. Members are
// destroyed in reverse order, so device, declared first, goes last.
struct Scene {
  std::unique_ptr<RenderDevice> device;
  std::shared_ptr<Texture> sprite;
  std::vector<Sprite> sprites;
  std::vector<Label> labels;
  TextRenderer text;

  Scene() {
    device = RenderDevice::CreateHeadless(1080, 1920);
    sprite = std::make_shared<Texture>(128, 128);
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) {
        // Distance from the texture's middle in units of 64 pixels, which cuts out a disc: pixel
        // (0, 64) gives about 0.99 and is opaque, corner (0, 0) gives about 1.40 and is
        // transparent.
        const float d = std::hypot(x - 63.5f, y - 63.5f) / 64.0f;
        sprite->SetPixel(x, y, Color(x / 127.0f, y / 127.0f, 0.8f, d < 1 ? 1.0f : 0.0f));
      }
    // The fixed seed repeats the layout from run to run. Values inside braces are drawn left to
    // right, so reordering or adding a draw changes everything after it.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> px(0, 1080), py(0, 1920), size(40, 160), angle(0, 360), ch(0.3f, 1);
    const FillSettings fills[] = {
        {FillMethod::Horizontal, 0, 0.5f}, {FillMethod::Vertical, 1, 0.5f}, {FillMethod::Radial360, 2, 0.5f, true}};
    // The fills take turns: 167 horizontal, 167 vertical and 166 radial.
    for (int i = 0; i < 500; ++i)
      sprites.push_back(
          {{px(rng), py(rng)}, {size(rng), size(rng)}, angle(rng), {ch(rng), ch(rng), ch(rng), 0.9f}, fills[i % 3]});
    for (int i = 0; i < 50; ++i) labels.push_back({"Level " + std::to_string(i + 1), {px(rng) * 0.7f, py(rng)}});
    // Text, size and colour must match the calls in the benchmarks, or this warms entries they
    // don't use.
    for (const Label& l : labels) text.RenderText(l.text, 48, Color::White());  // warm the cache
  }

  // Rotates the half extents about the centre, counterclockwise with y up, in the order bottom
  // left, top left, top right, bottom right. With size (100, 40) at 90 degrees, the bottom left
  // offset (-50, -20) becomes (20, -50).
  static QuadGeometry::Corners Corners(const Sprite& s) {
    const float a = s.degrees * 3.14159265f / 180.0f, c = std::cos(a), sn = std::sin(a);
    auto at = [&](float x, float y) { return Vector2{s.center.x + x * c - y * sn, s.center.y + x * sn + y * c}; };
    const Vector2 h = s.size * 0.5f;
    return {at(-h.x, -h.y), at(-h.x, h.y), at(h.x, h.y), at(h.x, -h.y)};
  }
};

// The scene is built on the first call. Each benchmark calls this before its loop, which keeps the
// set-up out of the timing.
Scene& Shared() {
  static Scene scene;
  return scene;
}

void EnginePath(benchmark::State& state) {
  Scene& s = Shared();
  Mesh mesh;
  for (auto _ : state) {
    s.device->BeginFrame(Color(1, 0.95f, 0.9f, 1));
    for (const Sprite& sp : s.sprites) {
      // One mesh per draw: without clearing, each draw would repeat all the sprites before it.
      mesh.Clear();
      QuadGeometry::AppendFilled(mesh, Scene::Corners(sp), {0, 0, 1, 1}, sp.tint, sp.fill);
      s.device->DrawMesh(s.sprite.get(), mesh);
    }
    for (const Label& l : s.labels) {
      auto tex = s.text.RenderText(l.text, 48, Color::White());
      mesh.Clear();
      // The quad is as large as the texture, so the text is not scaled; the white text gets its
      // colour from the vertices.
      QuadGeometry::AppendQuad(mesh,
                               QuadGeometry::AxisAligned({l.position.x, l.position.y, static_cast<float>(tex->width()),
                                                          static_cast<float>(tex->height())}),
                               {0, 0, 1, 1}, Color(0.2f, 0.1f, 0.5f, 1));
      s.device->DrawMesh(tex.get(), mesh);
    }
    s.device->EndFrame();
  }
}
BENCHMARK(EnginePath)->Unit(benchmark::kMillisecond);

void PlainSdl(benchmark::State& state) {
  Scene& s = Shared();
  SDL_Renderer* r = s.device->NativeRenderer();
  // The same triangles, already in SDL's form: what is left is SDL's own work.
  struct Draw {
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };
  std::vector<Draw> draws;
  // Draw holds bare texture pointers, so the text textures are kept alive here until the loop
  // ends; the sprite's is held by the scene.
  std::vector<std::shared_ptr<Texture>> keep;
  auto add = [&](SDL_Texture* t, const Mesh& m) {
    Draw d{t, {}, m.indices};
    // SDL's y runs downwards, so both position and texture coordinate are flipped: y 0 lands at
    // 1920. Colours must lie within 0 to 1 and are truncated to bytes, 0.9 becoming 229.
    for (const Vertex& v : m.vertices)
      d.vertices.push_back({{v.position.x, 1920 - v.position.y},
                            {static_cast<Uint8>(v.color.r * 255), static_cast<Uint8>(v.color.g * 255),
                             static_cast<Uint8>(v.color.b * 255), static_cast<Uint8>(v.color.a * 255)},
                            {v.uv.x, 1 - v.uv.y}});
    draws.push_back(std::move(d));
  };
  for (const Sprite& sp : s.sprites) {
    Mesh m;
    QuadGeometry::AppendFilled(m, Scene::Corners(sp), {0, 0, 1, 1}, sp.tint, sp.fill);
    add(s.device->NativeTexture(*s.sprite), m);
  }
  for (const Label& l : s.labels) {
    auto tex = s.text.RenderText(l.text, 48, Color::White());
    keep.push_back(tex);
    Mesh m;
    QuadGeometry::AppendQuad(m,
                             QuadGeometry::AxisAligned({l.position.x, l.position.y, static_cast<float>(tex->width()),
                                                        static_cast<float>(tex->height())}),
                             {0, 0, 1, 1}, Color(0.2f, 0.1f, 0.5f, 1));
    add(s.device->NativeTexture(*tex), m);
  }
  for (auto _ : state) {
    // EnginePath's clear colour in bytes.
    SDL_SetRenderDrawColor(r, 255, 242, 230, 255);
    SDL_RenderClear(r);
    for (const Draw& d : draws)
      SDL_RenderGeometry(r, d.texture, d.vertices.data(), static_cast<int>(d.vertices.size()), d.indices.data(),
                         static_cast<int>(d.indices.size()));
    // SDL may merely queue the calls above; flushing makes the rasterizing happen inside the timed
    // iteration.
    SDL_RenderFlush(r);
  }
}
BENCHMARK(PlainSdl)->Unit(benchmark::kMillisecond);

// A frame with nothing on it: the clear of 1080x1920 pixels every headless frame pays.
void EmptyFrame(benchmark::State& state) {
  Scene& s = Shared();
  for (auto _ : state) {
    s.device->BeginFrame(Color::Black());
    s.device->EndFrame();
  }
}
BENCHMARK(EmptyFrame)->Unit(benchmark::kMillisecond);

// Only the engine-side work of a frame: building the 500 fills and
// looking up the 50 texts, without drawing.
void GeometryAndTextLookupOnly(benchmark::State& state) {
  Scene& s = Shared();
  Mesh mesh;
  for (auto _ : state) {
    // Cleared once per frame, unlike in EnginePath, so all 500 fills gather in one mesh.
    mesh.Clear();
    for (const Sprite& sp : s.sprites)
      QuadGeometry::AppendFilled(mesh, Scene::Corners(sp), {0, 0, 1, 1}, sp.tint, sp.fill);
    for (const Label& l : s.labels) benchmark::DoNotOptimize(s.text.RenderText(l.text, 48, Color::White()));
    // Keeps the compiler from dropping geometry that nothing draws.
    benchmark::DoNotOptimize(mesh.vertices.data());
  }
}
BENCHMARK(GeometryAndTextLookupOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
