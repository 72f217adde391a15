/*
 * Checks when routines suspended on a wait resume, and how they end when they are stopped, lose
 * their object, are deactivated or throw. Waiter starts a routine in a chosen phase and notes the
 * frame where it began and the frame and phase where it resumed, while PhaseMarker and a render
 * hook keep gPhase up to date. The later tests run endless routines that hold a Cleanup guard, so
 * a raised counter shows that the routine's locals were destroyed.
 */
#include <gtest/gtest.h>

#include "HookRecorder.h"
#include "engine/core/EngineCore.h"
#include "engine/core/Objects.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

std::string gPhase;  // which part of the frame is running, as the hooks below mark it

struct PhaseMarker : Behaviour {
  ENGINE_COMPONENT(PhaseMarker, Behaviour)
 public:
  // The mark stays until another hook overwrites it, so a routine resumed after Update and before
  // LateUpdate reads "update".
  void Update() override { gPhase = "update"; }
  void LateUpdate() override { gPhase = "late"; }
};

enum class Begin { Update, LateUpdate, EndOfFrame };
enum class WaitKind { NextFrame, Seconds005, EndOfFrame, Condition };

struct Waiter : Behaviour {
  ENGINE_COMPONENT(Waiter, Behaviour)
 public:
  Begin begin = Begin::Update;
  WaitKind kind = WaitKind::NextFrame;
  int64_t beganFrame = -1, resumedFrame = -1;
  std::string resumedPhase;
  bool launched = false;

  // StartRoutine runs this up to the co_await at once, so beganFrame is the frame of the start and
  // the rest is noted on resuming.
  Routine Under() {
    beganFrame = Time::frameCount();
    switch (kind) {
      case WaitKind::NextFrame: co_await NextFrame(); break;
      case WaitKind::Seconds005: co_await WaitForSeconds(0.05); break;
      case WaitKind::EndOfFrame: co_await WaitForEndOfFrame(); break;
      case WaitKind::Condition: co_await WaitUntil([] { return true; }); break;
    }
    resumedFrame = Time::frameCount();
    resumedPhase = gPhase;
  }
  Routine FromEndOfFrame() {
    // This first wait only brings the routine into the end-of-frame step, so that Under begins
    // there.
    co_await WaitForEndOfFrame();
    auto inner = StartRoutine(Under());
    co_await WaitFor(inner);
  }
  void Update() override {
    if (launched || begin == Begin::LateUpdate || Time::frameCount() < 3) return;
    launched = true;
    if (begin == Begin::Update) StartRoutine(Under());
    if (begin == Begin::EndOfFrame) StartRoutine(FromEndOfFrame());
  }
  void LateUpdate() override {
    if (begin == Begin::LateUpdate && !launched && Time::frameCount() >= 3) {
      launched = true;
      StartRoutine(Under());
    }
  }
};

}  // namespace

// Waits begun at different phases against the frame and phase where they resume.
TEST(Routines, WaitsResumeAtTheFrameAndPhaseTheRulesGive) {
  struct Case {
    Begin begin;
    WaitKind kind;
    int frameOffset;
    const char* phase;  // "late" = routine phase (after Update, before LateUpdate); "render" = end of frame
  };
  // A condition that is already true still costs one frame, and a wait begun in LateUpdate resumes
  // in the next frame, not the one after.
  const Case cases[] = {
      {Begin::Update, WaitKind::NextFrame, 1, "update"},
      {Begin::LateUpdate, WaitKind::NextFrame, 1, "update"},
      {Begin::Update, WaitKind::Seconds005, 4, "update"},  // 3.2 steps of 1/64 s, no overshoot carried
      {Begin::Update, WaitKind::EndOfFrame, 0, "render"},
      {Begin::EndOfFrame, WaitKind::EndOfFrame, 1, "render"},  // registered during the end-of-frame step
      {Begin::Update, WaitKind::Condition, 1, "update"},
      {Begin::LateUpdate, WaitKind::Condition, 1, "update"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "begin " << static_cast<int>(c.begin) << " kind " << static_cast<int>(c.kind));
    TestWorld::Options o;
    o.stepNs = 15'625'000;  // 1/64 s
    TestWorld world(o);
    Waiter* w = nullptr;
    world.StartWithScene("Main", [&] {
      auto* go = GameObject::Create("w");
      go->AddComponent<PhaseMarker>();
      w = go->AddComponent<Waiter>();
      w->begin = c.begin;
      w->kind = c.kind;
    });
    world.Core().AddPhaseHook(FramePhase::Render, [] { gPhase = "render"; });
    world.Step(10);
    // Had the routine never started, both frames would be -1 and their difference 0, which is just
    // what the same-frame case expects.
    ASSERT_GE(w->beganFrame, 0);
    EXPECT_EQ(w->resumedFrame - w->beganFrame, c.frameOffset);
    EXPECT_EQ(w->resumedPhase, c.phase);
  }
}

namespace {
struct Cleanup {
  int* counter;
  ~Cleanup() { ++*counter; }
};

struct Host : Behaviour {
  ENGINE_COMPONENT(Host, Behaviour)
 public:
  int steps = 0;
  int cleanups = 0;
  bool reachedFirstWait = false;
  Routine Forever() {
    // The loop never ends, so the guard is destroyed only when the routine itself is discarded
    // while suspended.
    Cleanup guard{&cleanups};
    reachedFirstWait = true;
    for (;;) {
      co_await NextFrame();
      ++steps;
    }
  }
  Routine Throws() {
    // Waiting first moves the throw out of StartRoutine and into a later frame's step.
    co_await NextFrame();
    throw std::runtime_error("routine failed");
  }
};
}  // namespace

TEST(Routines, StartRunsToFirstWaitAndStoppingRunsScopeExitCleanup) {
  TestWorld world;
  world.StartWithScene("Main", [] {});
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  auto handle = h->StartRoutine(h->Forever());
  EXPECT_TRUE(h->reachedFirstWait);
  EXPECT_EQ(h->steps, 0);
  world.Step(3);
  EXPECT_EQ(h->steps, 3);
  h->StopRoutine(handle);
  // No step lies between the stop and this check: the guard runs inside StopRoutine.
  EXPECT_EQ(h->cleanups, 1);
  EXPECT_FALSE(handle.IsRunning());
  world.Step(2);
  EXPECT_EQ(h->steps, 3);
}

namespace {
struct OuterCleanup : Behaviour {
  ENGINE_COMPONENT(OuterCleanup, Behaviour)
 public:
  // Both point at counters of the test, since the behaviour's own members cannot be read once
  // Destroy has taken it.
  int* cleanups = nullptr;
  int* steps = nullptr;
  Routine Forever() {
    Cleanup guard{cleanups};
    for (;;) {
      co_await NextFrame();
      ++*steps;
    }
  }
};
}  // namespace

TEST(Routines, RoutineEndsWithItsObjectAndOnDeactivation) {
  // Declared before the world, so they outlive it and any routine still held in it.
  int cleanups = 0, steps = 0;
  TestWorld world;
  world.StartWithScene("Main", [] {});
  auto* h = GameObject::Create("h")->AddComponent<OuterCleanup>();
  h->cleanups = &cleanups;
  h->steps = &steps;
  h->StartRoutine(h->Forever());
  world.Step();
  EXPECT_EQ(steps, 1);
  Destroy(h->gameObject());
  world.Step();
  EXPECT_EQ(steps, 1);  // no resumption from the Destroy call on
  EXPECT_EQ(cleanups, 1);

  auto* h2 = GameObject::Create("h2")->AddComponent<Host>();
  auto handle = h2->StartRoutine(h2->Forever());
  // Deactivation ends the routine within the call, with no step needed.
  h2->gameObject()->SetActive(false);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(h2->cleanups, 1);
  // Starting on an inactive object starts nothing and warns.
  auto none = h2->StartRoutine(h2->Forever());
  EXPECT_FALSE(none);
  EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "inactive"));
}

TEST(Routines, ExceptionInAStepIsLoggedAndEndsThatRoutineOnly) {
  TestWorld world;
  world.StartWithScene("Main", [] {});
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  auto bad = h->StartRoutine(h->Throws());
  auto good = h->StartRoutine(h->Forever());
  // The failing routine throws in the first step; the other goes on and counts both.
  world.Step(2);
  EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "routine failed"));
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_TRUE(good.IsRunning());
  EXPECT_EQ(h->steps, 2);
}
