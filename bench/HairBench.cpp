// The salon's hair: 200 real strands laid out on character 3 (StrandSalon.h, shared with the frame
// benchmark). One frame of the operation a tool calls on every strand (a dryer turn, a comb
// stroke, a soap step), the operations that find nothing to do, a whole engine frame while combing
// (the delayed bubble removals included), and the drawing of the salon's character with its hair.
#include <benchmark/benchmark.h>

#include <vector>

#include "StrandSalon.h"
#include "engine/ui/UiRenderer.h"

namespace {
using namespace engine;
using Salon = bench::StrandSalon;

Salon& Shared() {
  static Salon* salon = new Salon();
  return *salon;
}

void DryerTurnOver200Strands(benchmark::State& state) {
  Salon& s = Shared();
  for (auto _ : state)
    for (Hair* h : s.strands) h->SetHairDrayer();
}
BENCHMARK(DryerTurnOver200Strands)->Unit(benchmark::kMicrosecond);

// A comb stroke: every strand turns a little and schedules its bubble removal. The engine frames
// between the timed strokes fire the removals that fall due, so the list of delayed calls stays
// as long as it is in play (half a second of strokes).
void CombStrokeOver200Strands(benchmark::State& state) {
  Salon& s = Shared();
  int frame = 0;
  for (auto _ : state) {
    const Vector2 delta = (frame++ % 2) ? Vector2(12, 3) : Vector2(-12, -3);
    for (Hair* h : s.strands) h->DragHair(delta);
    state.PauseTiming();
    s.world->Step();
    state.ResumeTiming();
  }
}
BENCHMARK(CombStrokeOver200Strands)->Unit(benchmark::kMicrosecond);

// A whole engine frame of combing: the strokes, the removals coming due and everything else the
// frame runs for the salon (headless, nothing drawn).
void CombFrameOver200Strands(benchmark::State& state) {
  Salon& s = Shared();
  int frame = 0;
  for (auto _ : state) {
    const Vector2 delta = (frame++ % 2) ? Vector2(12, 3) : Vector2(-12, -3);
    for (Hair* h : s.strands) h->DragHair(delta);
    s.world->Step();
  }
}
BENCHMARK(CombFrameOver200Strands)->Unit(benchmark::kMicrosecond);

// Soap on every strand: a bubble each, the oldest going once eleven are there.
void SoapStepOver200Strands(benchmark::State& state) {
  Salon& s = Shared();
  for (auto _ : state) {
    for (Hair* h : s.strands) h->Soap();
    state.PauseTiming();
    s.world->Step();
    state.ResumeTiming();
  }
  for (Hair* h : s.strands) h->RemoveBubbles();
  s.world->Step();
}
BENCHMARK(SoapStepOver200Strands)->Unit(benchmark::kMicrosecond);

// What the tools call every frame on strands that are already as asked: the same colour, the same
// sprite number, the same curl state, and every length tool on shaved strands.
void NothingToDoOver200Strands(benchmark::State& state) {
  Salon& s = Shared();
  std::vector<Color> colors;
  for (Hair* h : s.strands) colors.push_back(h->hairImage->color);
  for (auto _ : state) {
    for (size_t i = 0; i < s.strands.size(); ++i) {
      Hair* h = s.strands[i];
      h->SetHairColor(colors[i]);
      h->SetHairSprite(h->currentSpriteNumber);
    }
  }
}
BENCHMARK(NothingToDoOver200Strands)->Unit(benchmark::kMicrosecond);

void ShavedStrandsRefuseOver200Strands(benchmark::State& state) {
  Salon& s = Shared();
  for (Hair* h : s.strands) h->ShaveHair();
  s.world->Step();
  for (auto _ : state)
    for (Hair* h : s.strands) {
      benchmark::DoNotOptimize(h->CutHair());
      benchmark::DoNotOptimize(h->ShaveHair());
      h->DragHair({12, 3});
      h->SetHairDrayer();
      h->Soap();
    }
  for (Hair* h : s.strands)
    while (h->Height() < 150) h->GrowHair();
}
BENCHMARK(ShavedStrandsRefuseOver200Strands)->Unit(benchmark::kMicrosecond);

// The salon drawn: background, the character in parts and its 200 strands.
void DrawSalonWith200Strands(benchmark::State& state) {
  Shared();
  UiRenderer::RenderFrame();
  for (auto _ : state) UiRenderer::RenderFrame();
}
BENCHMARK(DrawSalonWith200Strands)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
