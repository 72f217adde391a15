// Cost of the per-frame work of the audio mixer and the trigger step.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/TriggerWorld.h"
#include "engine/testing/TestWorld.h"

namespace {

// 500 colliders, a quarter of them triggers, a tenth moving each step.
void TriggerStep(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::mt19937 rng(1);
  std::uniform_real_distribution<float> pos(0.0f, 1080.0f), size(20.0f, 120.0f), angle(0.0f, 360.0f);
  engine::TriggerWorld world;
  for (int id = 1; id <= count; ++id) {
    engine::Shape2D shape =
        id % 3 == 0 ? engine::Shape2D::Circle({}, size(rng) / 2) : engine::Shape2D::Box({}, {size(rng), size(rng)});
    world.Add(
        static_cast<engine::ColliderId>(id),
        {shape, {{pos(rng), pos(rng) * 1.7f}, angle(rng), {1, 1}}, id % 4 == 0, true, static_cast<std::uint64_t>(id)});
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

// --- 40 colliders that all move every fixed step --------------------------------------------
// Each drifts on its own ellipse through a 600 x 600 area (a play table's worth of pieces), so
// pairs begin, go on and end all the time. Paths are precomputed so the loops time only the step.
constexpr int kMovers = 40;
constexpr int kPathSteps = 240;

struct Motion {
  std::vector<bool> circle, trigger;
  std::vector<float> size;            // box side or circle diameter
  std::vector<engine::Vector2> path;  // kPathSteps poses per collider
  std::vector<float> angle;

  Motion() {
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> centre(150.0f, 450.0f), radius(40.0f, 150.0f), phase(0.0f, 6.2832f),
        side(30.0f, 90.0f);
    for (int c = 0; c < kMovers; ++c) {
      circle.push_back(c % 2 == 1);
      trigger.push_back(c % 3 == 0);
      size.push_back(side(rng));
      const float cx = centre(rng), cy = centre(rng), rx = radius(rng), ry = radius(rng), p = phase(rng);
      const float speed = (c % 2 ? 1.0f : -1.0f) * (0.5f + 0.03f * static_cast<float>(c));
      for (int s = 0; s < kPathSteps; ++s) {
        const float a = p + speed * 6.2832f * static_cast<float>(s) / kPathSteps;
        path.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
        angle.push_back(57.3f * a);
      }
    }
  }
  engine::Vector2 At(int c, int s) const { return path[static_cast<size_t>(c * kPathSteps + s)]; }
  float AngleAt(int c, int s) const { return angle[static_cast<size_t>(c * kPathSteps + s)]; }
};

const Motion& Moves() {
  static const Motion m;
  return m;
}

void ReportSteps(benchmark::State& state, size_t events) {
  state.counters["events_per_step"] =
      benchmark::Counter(static_cast<double>(events) / static_cast<double>(state.iterations()));
}

// --- The trigger step's growth with the number of colliders ------------------------------------
// Colliders of the salon's sizes (30 to 90 px boxes and circles, a quarter of them triggers, a
// tenth drifting, as items, tools and bubbles move over strands and zones). "Screen": all
// on the salon's 1080 x 1920 screen, so the pairs grow with the square of the count as they do
// there. "Spread": the area grows with the count, the pairs a collider has stay the same, so the
// step's own growth shows: about linear is what a broad phase should give.
void TriggerGrowth(benchmark::State& state, bool spread) {
  const int count = static_cast<int>(state.range(0));
  const float scale = spread ? std::sqrt(static_cast<float>(count) / 40.0f) : 1.0f;
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> x(0.0f, 1080.0f * scale), y(0.0f, 1920.0f * scale), size(30.0f, 90.0f),
      angle(0.0f, 360.0f);
  engine::TriggerWorld world;
  for (int id = 1; id <= count; ++id) {
    const engine::Shape2D shape =
        id % 2 == 0 ? engine::Shape2D::Circle({}, size(rng) / 2) : engine::Shape2D::Box({}, {size(rng), size(rng)});
    world.Add(static_cast<engine::ColliderId>(id),
              {shape, {{x(rng), y(rng)}, angle(rng), {1, 1}}, id % 4 == 0, true, static_cast<std::uint64_t>(id)});
  }
  // The moving tenth drifts 2 to 12 px a step (a drag, a bubble), turning back at the edges.
  struct Drift {
    engine::ColliderId id;
    glm::vec2 at, velocity;
    float angle;
  };
  std::vector<Drift> drifts;
  std::uniform_real_distribution<float> speed(-12.0f, 12.0f);
  for (int id = 1; id <= count; id += 10) {
    const engine::ColliderDesc* d = world.Find(static_cast<engine::ColliderId>(id));
    drifts.push_back(
        {static_cast<engine::ColliderId>(id), d->pose.position, {speed(rng), speed(rng)}, d->pose.rotation});
  }
  const glm::vec2 area{1080.0f * scale, 1920.0f * scale};
  world.Step();
  size_t events = 0, pairs = 0;
  for (auto _ : state) {
    for (Drift& d : drifts) {
      d.at += d.velocity;
      for (int axis = 0; axis < 2; ++axis)
        if (d.at[axis] < 0.0f || d.at[axis] > area[axis]) d.velocity[axis] = -d.velocity[axis];
      world.SetPose(d.id, {d.at, d.angle, {1, 1}});
    }
    events += world.Step().size();
    pairs += world.Pairs().size();
  }
  ReportSteps(state, events);
  state.counters["pairs"] = benchmark::Counter(static_cast<double>(pairs) / static_cast<double>(state.iterations()));
}
void TriggerGrowthScreen(benchmark::State& state) { TriggerGrowth(state, false); }
void TriggerGrowthSpread(benchmark::State& state) { TriggerGrowth(state, true); }
BENCHMARK(TriggerGrowthScreen)->Arg(40)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(TriggerGrowthSpread)->Arg(40)->Arg(400)->Unit(benchmark::kMicrosecond);

// The salon's case: strands standing still (200 of them, 24 x 300 px, in rows over the head, some
// turned) and one tool dragged across them 8 px a step, a trigger over the strands it touches.
void TriggerStepDragOverStrands(benchmark::State& state) {
  const int strands = static_cast<int>(state.range(0));
  std::mt19937 rng(9);
  std::uniform_real_distribution<float> tilt(-20.0f, 20.0f);
  engine::TriggerWorld world;
  for (int i = 0; i < strands; ++i) {
    const glm::vec2 at{240.0f + static_cast<float>(i % 25) * 24.0f, 1000.0f + static_cast<float>(i / 25) * 40.0f};
    world.Add(static_cast<engine::ColliderId>(i + 2), {engine::Shape2D::Box({}, {24.0f, 300.0f}),
                                                       {at, tilt(rng), {1, 1}},
                                                       false,
                                                       true,
                                                       static_cast<std::uint64_t>(i + 2)});
  }
  world.Add(1, {engine::Shape2D::Box({}, {160.0f, 120.0f}), {{200.0f, 1200.0f}, 0.0f, {1, 1}}, true, true, 1});
  world.Step();
  size_t events = 0;
  float x = 200.0f, dx = 8.0f;
  for (auto _ : state) {
    x += dx;
    if (x < 200.0f || x > 880.0f) dx = -dx;
    world.SetPose(1, {{x, 1200.0f}, 0.0f, {1, 1}});
    events += world.Step().size();
  }
  ReportSteps(state, events);
}
BENCHMARK(TriggerStepDragOverStrands)->Arg(200)->Unit(benchmark::kMicrosecond);

// The bare trigger world: poses set by id, then the step.
void TriggerStepMoving40Bare(benchmark::State& state) {
  const Motion& m = Moves();
  engine::TriggerWorld world;
  for (int c = 0; c < kMovers; ++c) {
    const engine::Shape2D shape =
        m.circle[c] ? engine::Shape2D::Circle({}, m.size[c] / 2) : engine::Shape2D::Box({}, {m.size[c], m.size[c]});
    const engine::Vector2 p = m.At(c, 0);
    world.Add(static_cast<engine::ColliderId>(c + 1),
              {shape, {{p.x, p.y}, m.AngleAt(c, 0), {1, 1}}, m.trigger[c], true, static_cast<std::uint64_t>(c + 1)});
  }
  size_t events = 0;
  int step = 0;
  for (auto _ : state) {
    step = (step + 1) % kPathSteps;
    for (int c = 0; c < kMovers; ++c) {
      const engine::Vector2 p = m.At(c, step);
      world.SetPose(static_cast<engine::ColliderId>(c + 1), {{p.x, p.y}, m.AngleAt(c, step), {1, 1}});
    }
    events += world.Step().size();
  }
  ReportSteps(state, events);
}
BENCHMARK(TriggerStepMoving40Bare)->Unit(benchmark::kMicrosecond);

// Counts what the trigger calls deliver, as a game script would react to them.
struct TriggerCounter : engine::Behaviour {
  ENGINE_COMPONENT(TriggerCounter, engine::Behaviour)
 public:
  static inline size_t calls = 0;
  void OnTriggerEnter2D(engine::Collider2D*) override { ++calls; }
  void OnTriggerStay2D(engine::Collider2D*) override { ++calls; }
  void OnTriggerExit2D(engine::Collider2D*) override { ++calls; }
};

// Moves its object along its path each fixed step.
struct PathMover : engine::Behaviour {
  ENGINE_COMPONENT(PathMover, engine::Behaviour)
 public:
  int index = 0;
  int step = 0;
  void FixedUpdate() override { Move(); }
  void Move() {
    step = (step + 1) % kPathSteps;
    const engine::Vector2 p = Moves().At(index, step);
    transform()->SetPosition({p.x, p.y, 0.0f});
    transform()->SetLocalEulerAngles({0.0f, 0.0f, Moves().AngleAt(index, step)});
  }
};

struct MovingColliders {
  engine::TestWorld world{engine::TestWorld::Options{.stepNs = 20'000'000}};  // one fixed step a frame
  std::vector<PathMover*> movers;

  MovingColliders() {
    engine::Log::SetTerminalEnabled(false);
    world.StartWithScene("Bench", [this] {
      const Motion& m = Moves();
      for (int c = 0; c < kMovers; ++c) {
        engine::GameObject* go = engine::GameObject::Create("Piece");
        auto* mover = go->AddComponent<PathMover>();
        mover->index = c;
        movers.push_back(mover);
        go->AddComponent<TriggerCounter>();
        engine::Collider2D* collider;
        if (m.circle[c]) {
          auto* circle = go->AddComponent<engine::CircleCollider2D>();
          circle->SetRadius(m.size[c] / 2);
          collider = circle;
        } else {
          auto* box = go->AddComponent<engine::BoxCollider2D>();
          box->SetSize({m.size[c], m.size[c]});
          collider = box;
        }
        collider->SetIsTrigger(m.trigger[c]);
        mover->Move();
      }
    });
    world.Step();
  }
};

// Through the components: every object moved by its transform, then Physics2D's step with its
// pose sync and trigger calls to two behaviours per object.
void TriggerStepMoving40Components(benchmark::State& state) {
  MovingColliders scene;
  TriggerCounter::calls = 0;
  for (auto _ : state) {
    for (PathMover* mover : scene.movers) mover->Move();
    engine::Physics2D::Step();
  }
  ReportSteps(state, TriggerCounter::calls);
}
BENCHMARK(TriggerStepMoving40Components)->Unit(benchmark::kMicrosecond);

// The same scene as whole engine frames of one fixed step each (FixedUpdate moves the objects),
// for the share of the step in a frame.
void FrameMoving40Components(benchmark::State& state) {
  MovingColliders scene;
  TriggerCounter::calls = 0;
  for (auto _ : state) scene.world.Step();
  ReportSteps(state, TriggerCounter::calls);
}
BENCHMARK(FrameMoving40Components)->Unit(benchmark::kMicrosecond);

// --- Mixing -----------------------------------------------------------------------------------

std::shared_ptr<engine::AudioClip> Tone(int channels) {
  std::vector<float> pcm(44100 * static_cast<size_t>(channels));
  for (size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = std::sin(static_cast<float>(i / static_cast<size_t>(channels)) * 0.05f);
  return engine::AudioClip::Create("tone", channels, pcm);
}

// One frame's mix (735 frames) of a number of pitched voices.
void MixFrame(benchmark::State& state) {
  const auto clip = Tone(1);
  engine::AudioMixer mixer;
  for (int v = 0; v < state.range(0); ++v) mixer.Play(clip, {.volume = 0.1f, .pitch = 0.8f + 0.05f * v, .loop = true});
  std::vector<float> out(735 * 2);
  for (auto _ : state) {
    mixer.Render(out.data(), 735);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(MixFrame)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

// One second of 48 kHz stereo output: 48,000 frames of 16 voices at pitches from 0.8 to 1.55,
// half of them stereo clips, looping one-second clips (so each second crosses a loop point).
// The argument is the mixer's output rate (the 44.1 kHz run renders the same 48,000 frames).
void MixSecond16Voices(benchmark::State& state) {
  const auto mono = Tone(1), stereo = Tone(2);
  engine::AudioMixer mixer(engine::AudioOutput::None, static_cast<int>(state.range(0)));
  for (int v = 0; v < 16; ++v)
    mixer.Play(v % 2 ? stereo : mono, {.volume = 0.1f, .pitch = 0.8f + 0.05f * v, .loop = true});
  constexpr int kFrames = 48'000;
  std::vector<float> out(kFrames * 2);
  for (auto _ : state) {
    mixer.Render(out.data(), kFrames);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["ns_per_voice_frame"] =
      benchmark::Counter(16.0 * kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(MixSecond16Voices)->Arg(48000)->Arg(44100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
