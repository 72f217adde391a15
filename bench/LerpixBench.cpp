// Frame costs of the tween engine: many running tweens, and launches that replace running ones; and
// the same eased moves stepped with tweeny, a general-purpose tweening library, for scale.
#include <benchmark/benchmark.h>
#include <tweeny.h>

#include <chrono>
#include <memory>
#include <vector>

#include "Scripts/Shell/Tween/Lerpix.h"
#include "ThreadTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"

namespace {

constexpr int kMoveObjects = 5000;
// Long enough that no tween completes while measured: only progress steps are timed.
constexpr float kMoveSeconds = 3600.f;

engine::Vector3 TargetOf(int i) {
  return engine::Vector3(static_cast<float>(i % 100), static_cast<float>(i / 100), 0.f);
}

using MoveTween = tweeny::tween<float, float, float>;

// n objects, each moved by a tweeny tween with the game's default curve; every frame steps all of
// them and writes the positions into the objects, as a tween engine must.
struct TweenyMoves {
  std::vector<engine::GameObject*> objects;
  std::vector<MoveTween> tweens;

  explicit TweenyMoves(int n) {
    for (int i = 0; i < n; ++i) {
      objects.push_back(engine::GameObject::Create("y"));
      engine::Vector3 to = TargetOf(i);
      tweens.push_back(tweeny::from(0.f, 0.f, 0.f)
                           .to(to.x, to.y, to.z)
                           .during(static_cast<uint32_t>(kMoveSeconds * 1000.f))
                           .via(tweeny::easing::exponentialOut));
    }
  }
  void Frame(uint32_t ms) {
    for (size_t i = 0; i < tweens.size(); ++i) {
      const auto& v = tweens[i].step(ms);
      objects[i]->transform()->SetPosition(engine::Vector3(std::get<0>(v), std::get<1>(v), std::get<2>(v)));
    }
  }
};

void StartLerpixMoves(int n) {
  for (int i = 0; i < n; ++i) {
    auto* go = engine::GameObject::Create("t");
    Lerpix::MoveTo(go, Lerpix::Hash("position", TargetOf(i), "time", kMoveSeconds));
  }
}

// One frame of n running move tweens (the default curve), per tween. Each measured frame is followed,
// untimed, by a frame of the same moves stepped with tweeny, so both run under the same conditions;
// "lerpix_over_tweeny" is the ratio of the two.
void FrameOfMoveTweens(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const int n = static_cast<int>(state.range(0));
  engine::TestWorld world;
  std::unique_ptr<TweenyMoves> reference;
  world.StartWithScene("Bench", [&] {
    StartLerpixMoves(n);
    reference = std::make_unique<TweenyMoves>(n);
  });
  world.Step(2);
  double lerpixNs = 0.0, tweenyNs = 0.0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    world.Step();
    const auto t1 = Clock::now();
    reference->Frame(16);
    benchmark::ClobberMemory();
    const auto t2 = Clock::now();
    const double spent = std::chrono::duration<double, std::nano>(t1 - t0).count();
    lerpixNs += spent;
    tweenyNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    state.SetIterationTime(spent * 1e-9);
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["ns_per_tween"] = lerpixNs / frames / n;
  state.counters["tweeny_ns_per_tween"] = tweenyNs / frames / n;
  state.counters["lerpix_over_tweeny"] = tweenyNs > 0.0 ? lerpixNs / tweenyNs : 0.0;
}
BENCHMARK(FrameOfMoveTweens)->Arg(kMoveObjects)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One frame with n ping-pong move tweens running (the hair strands' wiggle and the idle bobbing).
void FrameOfRunningTweens(benchmark::State& state) {
  engine::TestWorld world;
  const int n = static_cast<int>(state.range(0));
  world.StartWithScene("Bench", [n] {
    for (int i = 0; i < n; ++i) {
      auto* go = engine::GameObject::Create("t");
      Lerpix::MoveTo(go, Lerpix::Hash("x", 10.f, "time", 0.5f, "easetype", Lerpix::EaseType::easeInOutSine, "looptype",
                                      Lerpix::LoopType::pingPong));
    }
  });
  world.Step(2);
  for (auto _ : state) world.Step();
  state.counters["ns_per_tween"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameOfRunningTweens)->Arg(500);

// Launches, per launch: each of n objects gets a move tween in one frame, timed with the frame that
// starts them. Replacing: each object already runs one, which the new one replaces (dragged items
// snapping back), with the pending list as long as the running tweens. Fresh: the objects run
// none (each measured frame is followed, untimed, by stopping them). Timed in the thread's CPU time.
void Launches(benchmark::State& state, bool replacing) {
  engine::TestWorld world;
  const int n = static_cast<int>(state.range(0));
  std::vector<engine::GameObject*> objects;
  world.StartWithScene("Bench", [&] {
    for (int i = 0; i < n; ++i) objects.push_back(engine::GameObject::Create("t"));
  });
  float x = 1.f;
  double seconds = 0;
  for (auto _ : state) {
    x = -x;
    const double t0 = bench::ThreadSeconds();
    for (auto* go : objects) Lerpix::MoveTo(go, Lerpix::Hash("x", x, "time", 1.f));
    world.Step();
    const double s = bench::ThreadSeconds() - t0;
    state.SetIterationTime(s);
    seconds += s;
    if (!replacing) {
      for (auto* go : objects) Lerpix::Stop(go);
      world.Step();
    }
  }
  state.counters["ns_per_launch"] = seconds * 1e9 / static_cast<double>(n * state.iterations());
}
void FrameOfReplacingLaunches(benchmark::State& state) { Launches(state, true); }
void FrameOfFreshLaunches(benchmark::State& state) { Launches(state, false); }
BENCHMARK(FrameOfReplacingLaunches)->Arg(25)->Arg(100)->Arg(400)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameOfFreshLaunches)->Arg(25)->Arg(100)->Arg(400)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
