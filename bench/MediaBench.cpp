// Cost of the per-frame work of the audio mixer and the trigger step.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>

#include "engine/audio/AudioMixer.h"
#include "engine/physics/TriggerWorld.h"

namespace {

// 500 colliders, a quarter of them triggers, a tenth moving each step.
void TriggerStep(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::mt19937 rng(1);
  std::uniform_real_distribution<float> pos(0.0f, 1080.0f), size(20.0f, 120.0f), angle(0.0f, 360.0f);
  engine::TriggerWorld world;
  for (int id = 1; id <= count; ++id) {
    engine::Shape2D shape = id % 3 == 0 ? engine::Shape2D::Circle({}, size(rng) / 2)
                                        : engine::Shape2D::Box({}, {size(rng), size(rng)});
    world.Add(static_cast<engine::ColliderId>(id),
              {shape, {{pos(rng), pos(rng) * 1.7f}, angle(rng), {1, 1}}, id % 4 == 0, true,
               static_cast<std::uint64_t>(id)});
  }
  size_t events = 0;
  for (auto _ : state) {
    for (int id = 1; id <= count; id += 10)
      world.SetPose(static_cast<engine::ColliderId>(id), {{pos(rng), pos(rng) * 1.7f}, angle(rng), {1, 1}});
    events += world.Step().size();
  }
  benchmark::DoNotOptimize(events);
}
BENCHMARK(TriggerStep)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// One frame's mix (735 frames) of a number of pitched voices.
void MixFrame(benchmark::State& state) {
  std::vector<float> pcm(44100);
  for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = std::sin(static_cast<float>(i) * 0.05f);
  const auto clip = engine::AudioClip::Create("tone", 1, pcm);
  engine::AudioMixer mixer;
  for (int v = 0; v < state.range(0); ++v) mixer.Play(clip, {.volume = 0.1f, .pitch = 0.8f + 0.05f * v, .loop = true});
  std::vector<float> out(735 * 2);
  for (auto _ : state) {
    mixer.Render(out.data(), 735);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(MixFrame)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
