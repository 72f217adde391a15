// Frame costs of the object model: updates, routines, messages.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"

namespace {

// The body is empty, so what the benchmarks measure is the engine's cost of reaching it.
struct Empty : engine::Behaviour {
  ENGINE_COMPONENT(Empty, engine::Behaviour)
 public:
  void Update() override {}
};

struct Waiter : engine::Behaviour {
  ENGINE_COMPONENT(Waiter, engine::Behaviour)
 public:
  engine::Routine Loop() {
    // Never finishes: each resume waits for the next frame, so the number of live routines stays
    // constant.
    for (;;) co_await engine::NextFrame();
  }
};

struct Receiver : engine::Behaviour {
  ENGINE_COMPONENT(Receiver, engine::Behaviour)
 public:
  int hits = 0;
  void Hit() { ++hits; }
  static void DeclareMessages(engine::MessageMap<Receiver>& m) { m.Add("Hit", &Receiver::Hit); }
};

void FrameOfEmptyUpdates(benchmark::State& state) {
  engine::TestWorld world;
  const int n = static_cast<int>(state.range(0));
  world.StartWithScene("Bench", [n] {
    for (int i = 0; i < n; ++i) engine::GameObject::Create("b")->AddComponent<Empty>();
  });
  // One step outside the timing keeps first-frame work out of the figure.
  world.Step();
  for (auto _ : state) world.Step();
  // The two flags turn the counter into time divided by iterations and by n: with 10,000
  // behaviours, a 0.2 ms frame shows as 20 ns.
  state.counters["ns_per_behaviour"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameOfEmptyUpdates)->Arg(10000);

void FrameOfWaitingRoutines(benchmark::State& state) {
  engine::TestWorld world;
  const int n = static_cast<int>(state.range(0));
  world.StartWithScene("Bench", [] {});
  auto* host = engine::GameObject::Create("host")->AddComponent<Waiter>();
  // All the routines belong to one component, so the count of objects does not grow with n.
  for (int i = 0; i < n; ++i) host->StartRoutine(host->Loop());
  world.Step();
  for (auto _ : state) world.Step();
  state.counters["ns_per_routine"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameOfWaitingRoutines)->Arg(10000);

void SendMessageToEightComponents(benchmark::State& state) {
  engine::TestWorld world;
  world.StartWithScene("Bench", [] {});
  auto* go = engine::GameObject::Create("target");
  // Seven components declare no "Hit" and the receiver comes last, so a send has all eight to
  // consider and one to call.
  for (int i = 0; i < 7; ++i) go->AddComponent<Empty>();
  go->AddComponent<Receiver>();
  for (auto _ : state) go->SendMessage("Hit");
}
BENCHMARK(SendMessageToEightComponents);

}  // namespace

BENCHMARK_MAIN();
