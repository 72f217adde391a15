// Frame costs of the tween engine: many running tweens, and launches that replace running ones.
#include <benchmark/benchmark.h>

#include <vector>

#include "Scripts/Shell/Lerpix.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"

namespace {

// One frame with n ping-pong move tweens running (the hair strands' wiggle and the idle bobbing).
void FrameOfRunningTweens(benchmark::State& state) {
  engine::TestWorld world;
  const int n = static_cast<int>(state.range(0));
  world.StartWithScene("Bench", [n] {
    for (int i = 0; i < n; ++i) {
      auto* go = engine::GameObject::Create("t");
      Lerpix::MoveTo(go, Lerpix::Hash("x", 10.f, "time", 0.5f, "easetype", Lerpix::EaseType::easeInOutSine,
                                      "looptype", Lerpix::LoopType::pingPong));
    }
  });
  world.Step(2);
  for (auto _ : state) world.Step();
  state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                                                  benchmark::Counter::kInvert);
}
BENCHMARK(FrameOfRunningTweens)->Arg(500);

// A frame in which each of n objects gets a new move tween that replaces its running one (dragged items
// snapping back), with the pending list as long as the running tweens.
void FrameOfReplacingLaunches(benchmark::State& state) {
  engine::TestWorld world;
  const int n = static_cast<int>(state.range(0));
  std::vector<engine::GameObject*> objects;
  world.StartWithScene("Bench", [&] {
    for (int i = 0; i < n; ++i) objects.push_back(engine::GameObject::Create("t"));
  });
  float x = 1.f;
  for (auto _ : state) {
    x = -x;
    for (auto* go : objects) Lerpix::MoveTo(go, Lerpix::Hash("x", x, "time", 1.f));
    world.Step();
  }
  state.counters["ns_per_launch"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                                                   benchmark::Counter::kInvert);
}
BENCHMARK(FrameOfReplacingLaunches)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
