// The UI on a headless 1080x1920 frame: 500 rotated, tinted, half-filled sprites and 50 texts
// drawn through canvases and graphics, against the same triangles drawn by bare
// SDL_RenderGeometry; ray casts among 2,000 UI images, and point queries among 2,000 physics colliders.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/EngineCore.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/UiRenderer.h"

namespace {
using namespace engine;

std::shared_ptr<Sprite> MakeSprite() {
  auto tex = std::make_shared<Texture>(128, 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const float d = std::hypot(x - 63.5f, y - 63.5f) / 64.0f;
      tex->SetPixel(x, y, Color(x / 127.0f, y / 127.0f, 0.8f, d < 1 ? 1.0f : 0.0f));
    }
  return Sprite::Create(tex);
}

RectTransform* Rt(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

struct FrameScene {
  TestWorld world;
  std::vector<Graphic*> graphics;

  FrameScene() {
    Log::SetTerminalEnabled(false);
    world.StartWithScene("Bench", [&] {
      GameObject* cgo = GameObject::Create("Canvas");
      cgo->AddComponent<Canvas>();
      auto sprite = MakeSprite();
      std::mt19937 rng(7);
      std::uniform_real_distribution<float> px(-540, 540), py(-960, 960), size(40, 160), angle(0, 360), ch(0.3f, 1);
      for (int i = 0; i < 500; ++i) {
        GameObject* g = ui::CreateUIObject("Sprite", cgo->transform());
        Rt(g)->SetSizeDelta({size(rng), size(rng)});
        Rt(g)->SetAnchoredPosition({px(rng), py(rng)});
        g->transform()->SetLocalEulerAngles({0, 0, angle(rng)});
        auto* img = g->AddComponent<Image>();
        img->sprite = sprite;
        img->color = Color(ch(rng), ch(rng), ch(rng), 0.9f);
        img->type = Image::Type::Filled;
        const Image::FillMethod methods[] = {Image::FillMethod::Horizontal, Image::FillMethod::Vertical,
                                             Image::FillMethod::Radial360};
        img->fillMethod = methods[i % 3];
        img->fillOrigin = i % 3 == 2 ? 2 : i % 2;
        img->fillAmount = 0.5f;
        graphics.push_back(img);
      }
      for (int i = 0; i < 50; ++i) {
        GameObject* g = ui::CreateUIObject("Label", cgo->transform());
        Rt(g)->SetSizeDelta({400, 80});
        Rt(g)->SetAnchoredPosition({px(rng) * 0.6f, py(rng)});
        auto* t = g->AddComponent<Text>();
        t->text = "Level " + std::to_string(i + 1);
        t->fontSize = 48;
        t->color = Color(0.2f, 0.1f, 0.5f, 1);
        graphics.push_back(t);
      }
    });
    UiRenderer::RenderFrame();  // warms the text cache and the renderer's textures
  }
};

FrameScene& Frame() {
  static FrameScene* s = new FrameScene();
  return *s;
}

// The same triangles in SDL's form, made once: what is left is SDL's own work.
struct SdlDraws {
  struct Draw {
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };
  std::vector<Draw> draws;
  explicit SdlDraws(FrameScene& s) {
    RenderDevice* dev = UiRenderer::Device();
    const float h = static_cast<float>(dev->height());
    for (Graphic* g : s.graphics) {
      Mesh m;
      const Texture* tex = g->PopulateMesh(m, Affine2D::World(*g->transform()));
      Draw d{tex ? dev->NativeTexture(*tex) : nullptr, {}, m.indices};
      for (const Vertex& v : m.vertices) {
        Color32 c = v.color.ToColor32();
        d.vertices.push_back({{v.position.x, h - v.position.y}, {c.r, c.g, c.b, c.a}, {v.uv.x, 1 - v.uv.y}});
      }
      draws.push_back(std::move(d));
    }
  }
  void Run() const {
    SDL_Renderer* r = UiRenderer::Device()->NativeRenderer();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const Draw& d : draws)
      SDL_RenderGeometry(r, d.texture, d.vertices.data(), static_cast<int>(d.vertices.size()), d.indices.data(),
                         static_cast<int>(d.indices.size()));
    SDL_RenderFlush(r);
  }
};

// 2,000 graphics: 40 panels of 50 buttons each, a hit near the bottom of the drawing order. First,
// while its world is the only one (the frame scene below lives to the end of the program).
void BuildButtonPanels() {
  GameObject* cgo = GameObject::Create("Canvas");
  cgo->AddComponent<Canvas>();
  for (int p = 0; p < 40; ++p) {
    GameObject* panel = ui::CreateUIObject("Panel", cgo->transform());
    Rt(panel)->SetSizeDelta({1000, 40});
    Rt(panel)->SetAnchoredPosition({0, -900.f + 45.f * static_cast<float>(p)});
    panel->AddComponent<Image>();
    for (int i = 0; i < 49; ++i) {
      GameObject* b = ui::CreateUIObject("Button", panel->transform());
      Rt(b)->SetSizeDelta({18, 36});
      Rt(b)->SetAnchoredPosition({-490.f + 20.f * static_cast<float>(i), 0});
      b->AddComponent<Image>();
    }
  }
}
const Vector2 kButtonPoint{50 + 20 * 3, 960 - 900};  // a button of the first panel: drawn early, hit last

// Times a query, keeping the number of hits of the last one.
template <class Query>
void TimeHits(benchmark::State& state, Query query) {
  size_t hits = 0;
  for (auto _ : state) {
    auto r = query();
    hits = r.size();
    benchmark::DoNotOptimize(r.data());
  }
  state.counters["hits"] = static_cast<double>(hits);
}

// The steady case: nothing structural changed since the last cast.
void RaycastAmong2000UiImages(benchmark::State& state) {
  TestWorld world;
  world.StartWithScene("Bench", [&] { BuildButtonPanels(); });
  TimeHits(state, [] { return EventSystem::RaycastAll(kButtonPoint); });
}
BENCHMARK(RaycastAmong2000UiImages)->Unit(benchmark::kMicrosecond);

// The worst case: the hierarchy changed before every cast, so the canvas is flattened anew.
void RaycastAmong2000UiImagesAfterAChange(benchmark::State& state) {
  TestWorld world;
  world.StartWithScene("Bench", [&] { BuildButtonPanels(); });
  TimeHits(state, [] {
    EngineCore::Get().HierarchyChanged();
    return EventSystem::RaycastAll(kButtonPoint);
  });
}
BENCHMARK(RaycastAmong2000UiImagesAfterAChange)->Unit(benchmark::kMicrosecond);

// The same point among 2,000 box colliders (40 rows of 50), as a drag over the salon's trigger
// areas asks: every collider that holds the point.
void OverlapPointAmong2000Colliders(benchmark::State& state) {
  TestWorld world;
  world.StartWithScene("Bench", [&] {
    for (int p = 0; p < 40; ++p)
      for (int i = 0; i < 50; ++i) {
        GameObject* g = GameObject::Create("Collider");
        g->transform()->SetPosition({50.f + 20.f * static_cast<float>(i), 60.f + 45.f * static_cast<float>(p), 0});
        g->AddComponent<BoxCollider2D>()->SetSize({18, 36});
      }
  });
  world.Step(2);
  TimeHits(state, [] { return Physics2D::OverlapPointAll(kButtonPoint); });
}
BENCHMARK(OverlapPointAmong2000Colliders)->Unit(benchmark::kMicrosecond);

void UiFrame(benchmark::State& state) {
  Frame();
  for (auto _ : state) UiRenderer::RenderFrame();
}
BENCHMARK(UiFrame)->Unit(benchmark::kMillisecond);

void PlainSdlFrame(benchmark::State& state) {
  SdlDraws sdl(Frame());
  for (auto _ : state) sdl.Run();
}
BENCHMARK(PlainSdlFrame)->Unit(benchmark::kMillisecond);

// Both, alternating, with their ratio as a counter.
void UiOverSdlRatio(benchmark::State& state) {
  SdlDraws sdl(Frame());
  using Clock = std::chrono::steady_clock;
  double ui = 0, bare = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    UiRenderer::RenderFrame();
    auto t1 = Clock::now();
    sdl.Run();
    auto t2 = Clock::now();
    ui += std::chrono::duration<double>(t1 - t0).count();
    bare += std::chrono::duration<double>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ui_ms"] = ui / n * 1e3;
  state.counters["sdl_ms"] = bare / n * 1e3;
  state.counters["ratio"] = bare > 0 ? ui / bare : 0;
}
BENCHMARK(UiOverSdlRatio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
