// The item strip under a finger: one frame of a drag that scrolls a strip of 8 pages of 6
// thumbnails each (the whole frame: input, the scroll view moving its content, the strip's drag
// arbiter and paging, the thumbnails' animators), and the same drag's game-side calls alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "Scenes/GameBuild.h"
#include "Scenes/ScreenParts.h"
#include "Scenes/StripParts.h"
#include "Scripts/Gameplay/ContentTouchManager.h"
#include "Scripts/Gameplay/SnapScrollRect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/testing/TestWorld.h"

namespace {

constexpr int kPages = 8;
constexpr int kItems = 6;
constexpr float kPanelY = 40;  // a bare spot of the strip's panel

StripParts::Strip BuildStrip() {
  engine::GameObject* content = ScreenParts::CreateScreenRoot();
  StripParts::Strip strip = StripParts::AddStrip(content, kPages, 3);
  engine::GameObject* item = engine::GameObject::CreateTemplate("Item");
  for (int p = 0; p < kPages; ++p) {
    engine::GameObject* page = StripParts::AddPage(strip, p, false);
    for (int i = 0; i < kItems; ++i)
      StripParts::AddThumbnail(page, "Item" + std::to_string(p * kItems + i), "UI/Stars/full", item, i, kItems);
  }
  return strip;
}

engine::TestWorld::Options GameWorld() {
  engine::TestWorld::Options options;
  options.app = GameBuild::AppFacts();
  return options;
}

// The strip's scene, with a finger down on the strip and its drag begun.
struct DraggedStrip {
  engine::TestWorld world{GameWorld()};
  StripParts::Strip strip;
  DraggedStrip() {
    world.StartWithScene("Bench", [&] { strip = BuildStrip(); });
    world.Step(2);
    world.Press({540, kPanelY});
    world.Step();
    world.Move({520, kPanelY});
    world.Step();
  }
};

// The finger goes to and fro along the strip, a few pixels a frame, never lifted.
void StripDragFrame(benchmark::State& state) {
  DraggedStrip scene;
  engine::TestWorld& world = scene.world;
  StripParts::Strip& strip = scene.strip;
  float x = 520, dx = -3;
  float lowest = strip.snap->ScrollValue(), highest = lowest;
  for (auto _ : state) {
    x += dx;
    if (x < 300 || x > 780) dx = -dx;
    world.Move({x, kPanelY});
    world.Step();
    lowest = std::min(lowest, strip.snap->ScrollValue());
    highest = std::max(highest, strip.snap->ScrollValue());
  }
  // How far the strip went to and fro, in pages: the frames measured did scroll it.
  state.counters["pages_swept"] = (highest - lowest) * (kPages - 1);
}
BENCHMARK(StripDragFrame)->Unit(benchmark::kMicrosecond);

// The strip's own share of such a frame: the arbiter's drag step (the paging's check for a running
// snap) and its per-frame check of the finger.
void StripDragGameLogic(benchmark::State& state) {
  DraggedStrip scene;
  auto* touch = scene.strip.root->GetComponent<ContentTouchManager>();
  engine::PointerEventData e;
  e.position = {520, kPanelY};
  e.delta = {-3, 0};
  for (auto _ : state) {
    touch->OnDrag(e);
    touch->Update();
  }
  benchmark::DoNotOptimize(touch->isBeginDrag);
}
BENCHMARK(StripDragGameLogic)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
