/*
 * Checks in which order and in which frame the engine calls the hooks of a behaviour. Recorders,
 * routines and a phase hook write to a journal that belongs to the test; the world is stepped, and
 * the test compares the lines, their order or their frame numbers.
 */
#include <gtest/gtest.h>

#include "HookRecorder.h"
#include "engine/core/EngineCore.h"
#include "engine/core/MainThread.h"
#include "engine/core/Objects.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using testing_support::HookRecorder;
using testing_support::Journal;

namespace {

struct RoutineLogger : Behaviour {
  ENGINE_COMPONENT(RoutineLogger, Behaviour)
 public:
  Journal* journal = nullptr;
  // Writes before it waits, so the first line appears during the StartRoutine call itself.
  Routine Body() {
    for (;;) {
      journal->Add("routine@" + std::to_string(Time::frameCount()));
      co_await NextFrame();
    }
  }
  // Waits before it writes, so starting it writes nothing until a frame ends.
  Routine EndOfFrame() {
    for (;;) {
      co_await WaitForEndOfFrame();
      journal->Add("endOfFrame@" + std::to_string(Time::frameCount()));
    }
  }
};

}  // namespace

TEST(Lifecycle, OneFrameRunsTheHooksInFrameOrder) {
  Journal j;
  TestWorld world;
  GameObject* go = nullptr;
  world.StartWithScene("Main", [&] { go = GameObject::Create("thing"); });
  auto* r = go->AddComponent<HookRecorder>();
  // Awake runs inside AddComponent (the journal was not set yet when it ran; check flags instead).
  EXPECT_TRUE(r->HasAwoken());
  r->journal = &j;
  auto* rl = go->AddComponent<RoutineLogger>();
  rl->journal = &j;
  // Started on the object about to be destroyed: its endOfFrame line must not appear, so the
  // expected list has only the one from rl2.
  rl->StartRoutine(rl->EndOfFrame());
  j.lines.clear();
  world.Core().AddPhaseHook(FramePhase::Destroyed,
                            [&] { j.Add("destroyed-step@" + std::to_string(Time::frameCount())); });
  Destroy(go, 0.f);  // takes effect at the end of the next frame's destruction step
  // Destroy stops hooks from the call on; make another object to watch a full frame.
  GameObject* other = GameObject::Create("other");
  auto* r2 = other->AddComponent<HookRecorder>();
  r2->journal = &j;
  r2->label = "b";
  auto* rl2 = other->AddComponent<RoutineLogger>();
  rl2->journal = &j;
  // From here on the list is compared as a whole, so an extra line fails the test as surely as a
  // missing one.
  j.lines.clear();
  rl2->StartRoutine(rl2->Body());  // runs synchronously to its first wait
  rl2->StartRoutine(rl2->EndOfFrame());
  world.Step();
  // After the step frameCount() still names the frame that just ran, so the routine's synchronous
  // start belongs to f - 1.
  int f = static_cast<int>(Time::frameCount());
  std::vector<std::string> expected = {
      "routine@" + std::to_string(f - 1),  // synchronous start
      "b.Start@" + std::to_string(f),      "b.Update@" + std::to_string(f),       "routine@" + std::to_string(f),
      "b.LateUpdate@" + std::to_string(f), "endOfFrame@" + std::to_string(f),     "r.OnDisable@" + std::to_string(f),
      "r.OnDestroy@" + std::to_string(f),  "destroyed-step@" + std::to_string(f),
  };
  EXPECT_EQ(j.lines, expected);
}

// Where a behaviour is created, against the frame of its Start and first Update.
TEST(Lifecycle, CreationPointDecidesTheFrameOfStart) {
  enum class Point { SceneActivation, MainThreadQueue, InputStep, Update, Routine, LateUpdate };
  struct Case {
    Point point;
    int startOffset;  // frames after the creating frame
  };
  // Made during scene activation or from the main-thread queue, a behaviour starts in the running
  // frame; from the input step on, its Start waits for the next.
  const Case cases[] = {
      {Point::SceneActivation, 0}, {Point::MainThreadQueue, 0}, {Point::InputStep, 1},
      {Point::Update, 1},          {Point::Routine, 1},         {Point::LateUpdate, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.point));
    Journal j;
    TestWorld world;
    int createdIn = -1;
    auto create = [&] {
      // Update, LateUpdate and the phase hook call this in every frame, but only the first call
      // may create; the frame it ran in is the base for the offsets.
      if (createdIn >= 0) return;
      createdIn = static_cast<int>(Time::frameCount());
      auto* r = GameObject::Create("made")->AddComponent<HookRecorder>();
      r->journal = &j;
      r->label = "made";
    };
    struct Creator : Behaviour {
      ENGINE_COMPONENT(Creator, Behaviour)
     public:
      std::function<void()> inUpdate, inLate;
      void Update() override {
        if (inUpdate) inUpdate();
      }
      void LateUpdate() override {
        if (inLate) inLate();
      }
      std::function<void()> inRoutine;
      Routine Body() {
        // StartRoutine runs up to the first wait, so without this one inRoutine would run inside
        // that call instead of in a frame's routine step.
        co_await NextFrame();
        inRoutine();
      }
    };
    Creator* creator = nullptr;
    world.StartWithScene("Main", [&] {
      creator = GameObject::Create("creator")->AddComponent<Creator>();
      if (c.point == Point::SceneActivation) create();
    });
    if (c.point == Point::SceneActivation) createdIn = 1;  // the scene activated in frame 1
    switch (c.point) {
      case Point::MainThreadQueue: MainThread::Post(create); break;
      case Point::InputStep: world.Core().AddPhaseHook(FramePhase::Input, create); break;
      case Point::Update: creator->inUpdate = create; break;
      case Point::LateUpdate: creator->inLate = create; break;
      case Point::Routine:
        creator->inRoutine = create;
        creator->StartRoutine(creator->Body());
        break;
      default: break;
    }
    world.Step(3);
    // If the creation never ran, createdIn and FrameOf() would both be -1 and a case with offset 0
    // would pass.
    ASSERT_GE(createdIn, 1);
    EXPECT_EQ(j.FrameOf("made.Start"), createdIn + c.startOffset);
    EXPECT_EQ(j.FrameOf("made.Update"), createdIn + c.startOffset);
  }
}

namespace {
// Global because Outer's Awake runs inside AddComponent, before the test has a pointer through
// which to hand it a journal.
Journal* gJournal = nullptr;
bool gInnerAwakeOnReturn = false;

struct Inner : HookRecorder {
  ENGINE_COMPONENT(Inner, HookRecorder)
};

struct Outer : Behaviour {
  ENGINE_COMPONENT(Outer, Behaviour)
 public:
  void Awake() override {
    auto* in = GameObject::Create("inner")->AddComponent<Inner>();
    gInnerAwakeOnReturn = in->HasAwoken();
    in->journal = gJournal;
    in->label = "inner";
    gJournal->Add("outer.Awake done");
  }
  void Start() override { gJournal->Add("outer.Start"); }
};
}  // namespace

TEST(Lifecycle, ComponentCreatedInAwakeIsAwakeOnReturnAndStartsAfterItsCreator) {
  Journal j;
  TestWorld world;
  gJournal = &j;
  world.StartWithScene("Main", [] {});
  GameObject::Create("host")->AddComponent<Outer>();
  EXPECT_TRUE(gInnerAwakeOnReturn);
  world.Step();
  std::vector<std::string> tail(j.lines.begin(), j.lines.end());
  // Finds the first line that starts with the prefix, since inner.Start carries a frame number and
  // outer.Start does not.
  auto pos = [&](const std::string& prefix) {
    for (size_t i = 0; i < tail.size(); ++i)
      if (tail[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
    return -1;
  };
  // A missing outer.Start gives -1, which would pass the comparison below.
  ASSERT_GE(pos("outer.Start"), 0);
  ASSERT_GE(pos("inner.Start"), 0);
  EXPECT_LT(pos("outer.Start"), pos("inner.Start"));
  // j dies with this test, so the global must not keep pointing at it.
  gJournal = nullptr;
}

TEST(Lifecycle, HookExceptionIsLoggedAndTheFrameCarriesOn) {
  Journal j;
  TestWorld world;
  world.StartWithScene("Main", [] {});
  // This one has no journal, so b's lines alone show that Update and LateUpdate carry on after the
  // throw.
  auto* a = GameObject::Create("a")->AddComponent<HookRecorder>();
  a->onUpdate = [](HookRecorder*) { throw std::runtime_error("boom"); };
  auto* b = GameObject::Create("b")->AddComponent<HookRecorder>();
  b->journal = &j;
  b->label = "b";
  world.Step();
  EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "boom"));
  EXPECT_TRUE(j.Has("b.Update"));
  EXPECT_TRUE(j.Has("b.LateUpdate"));
}

TEST(Lifecycle, DeactivationAndActivationRunDisableAndEnable) {
  Journal j;
  TestWorld world;
  world.StartWithScene("Main", [] {});
  auto* parent = GameObject::Create("p");
  auto* child = GameObject::Create("c", parent->transform());
  parent->SetActive(false);
  auto* r = child->AddComponent<HookRecorder>();
  // Awake is still to come, so unlike on an active object the journal is in place in time to
  // record it.
  r->journal = &j;
  EXPECT_FALSE(r->HasAwoken());  // inactive: Awake waits for the first activation
  parent->SetActive(true);
  EXPECT_TRUE(j.Has("r.Awake"));
  EXPECT_TRUE(j.Has("r.OnEnable"));
  parent->SetActive(false);
  EXPECT_TRUE(j.Has("r.OnDisable"));
}
