/*
 * Drives tweens frame by frame and checks the moved object, the callbacks and the shared list
 * Lerpix::tweens. A launch takes a table of arguments from Hash, enters it in the list and puts a
 * Lerpix component on the object. The component applies its first value in the next frame, and
 * once it has completed, both it and its entry go away. A step is 1/64 s and the first frame
 * applies the start, so a tween of n steps without a delay completes in frame n + 1: 17 frames for
 * 0.25 s, 65 for one second.
 */
#include "Scripts/Shell/Tween/Lerpix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "game/GameWorld.h"

namespace {

using engine::GameObject;
using engine::Value;
using engine::ValueColor;
using engine::Vector3;

constexpr int64_t kStepNs = 15'625'000;  // 1/64 s: sums of steps stay exact in float
constexpr float kStep = 1.f / 64.f;

// Takes tween callbacks by name and notes them with the frame they came in.
class Recorder : public engine::Behaviour {
  ENGINE_COMPONENT(Recorder, engine::Behaviour)

 public:
  // Note fills this list and the frames together, so an index names the same callback in both.
  std::vector<std::string> calls;
  std::vector<int64_t> frames;
  // Filled by DoneWith and Changed, so its indices do not line up with those of the calls.
  std::vector<Value> values;

  void Started() { Note("start"); }
  void Done() { Note("complete"); }
  void DoneWith(const Value& v) {
    Note("complete");
    values.push_back(v);
  }
  // Leaves no entry among the calls, so a tween with an update callback does not disturb
  // comparisons of starts and completions.
  void Changed(const Value& v) { values.push_back(v); }
  // Tweens call their receivers by text, so these names must match the ones passed under
  // "onstart", "onupdate" and "oncomplete".
  static void DeclareMessages(engine::MessageMap<Recorder>& m) {
    m.Add("Started", &Recorder::Started);
    m.Add("Done", &Recorder::Done);
    m.Add("DoneWith", &Recorder::DoneWith);
    m.Add("Changed", &Recorder::Changed);
  }
  int Count(const std::string& what) const { return static_cast<int>(std::count(calls.begin(), calls.end(), what)); }

 private:
  void Note(const std::string& what) {
    calls.push_back(what);
    frames.push_back(engine::Time::frameCount());
  }
};

// A component with a colour of its own, added as a colour source by the tests.
class Tint : public engine::Behaviour {
  ENGINE_COMPONENT(Tint, engine::Behaviour)

 public:
  ValueColor color{1, 1, 1, 1};
};

// Counts the components on the object, where PendingFor counts its entries in the shared list.
// Tests check both, since a tween that ends has to leave neither behind.
int TweenCount(const GameObject* go) { return static_cast<int>(go->GetComponents<Lerpix>().size()); }

// Compares instance ids and passes over entries whose target reads as null, as happens once the
// object is gone.
int PendingFor(const GameObject* go) {
  int n = 0;
  for (const auto& t : Lerpix::tweens) {
    const engine::Object* o = t.Get("target").AsObject();
    if (o && o->GetInstanceID() == go->GetInstanceID()) ++n;
  }
  return n;
}

class LerpixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.StartWithScene("Main", [this] {
      box = GameObject::Create("Box");
      rec = box->AddComponent<Recorder>();
    });
    // Registers the test's own colour source. The reader appends the colour and returns whether
    // the object has a Tint; the writer takes the first colour and leaves the Tint alone when the
    // list is empty.
    LerpixColorAccess::AddSource({"tint",
                                  [](GameObject* go, std::vector<ValueColor>& out) {
                                    auto* t = go->GetComponent<Tint>();
                                    if (t) out.push_back(t->color);
                                    return t != nullptr;
                                  },
                                  [](GameObject* go, const std::vector<ValueColor>& in) {
                                    if (auto* t = go->GetComponent<Tint>(); t && !in.empty()) t->color = in.front();
                                  }});
  }
  float X() const { return box->transform()->position().x; }

  engine::TestWorld world{GameWorldOptions({.stepNs = kStepNs})};
  GameObject* box = nullptr;
  Recorder* rec = nullptr;
};

TEST_F(LerpixTest, MoveToReachesItsTargetExactlyAtCompletionAndCallsBackOnce) {
  // The default curve stops short of the end; completion writes the exact target.
  Lerpix::MoveTo(box, Lerpix::Hash("position", Vector3(10, 4, 0), "time", 1.f, "oncomplete", "Done"));
  EXPECT_EQ(X(), 0.f);  // begins on the frames that follow
  world.Step();
  EXPECT_EQ(X(), 0.f);  // the first step applies the start
  world.Step(63);
  // Frame 64 applies progress 63/64 of the default curve: 10 * (1 - 2^-9.84375) is about 9.989,
  // close to the target but not on it.
  EXPECT_LT(X(), 10.f);
  EXPECT_GT(X(), 9.9f);
  EXPECT_TRUE(rec->calls.empty());
  world.Step();  // progress reached 1 in the previous frame
  EXPECT_EQ(box->transform()->position(), Vector3(10, 4, 0));
  EXPECT_EQ(rec->calls, std::vector<std::string>{"complete"});
  // More frames after the end, to show that the callback does not come again.
  world.Step(10);
  EXPECT_EQ(rec->Count("complete"), 1);
  EXPECT_FALSE(Lerpix::HasTween(box));
  EXPECT_EQ(TweenCount(box), 0);
  EXPECT_TRUE(Lerpix::tweens.empty());
}

TEST_F(LerpixTest, TheFirstStepAppliesTheStartAndTheEndComesTheFrameAfterProgressIsFull) {
  // Linear over 64 frames to 64: frame k applies (k - 1) units; the 64th fills progress and applies 63.
  struct Case {
    const char* what;
    std::function<void(GameObject*)> launch;
    std::function<float()> read;
  };
  // A scale begins at 1, so it is sent to 65 and its reader takes 1 off: all three cases then
  // travel 64 units from 0.
  const Case cases[] = {
      {"move to",
       [](GameObject* go) { Lerpix::MoveTo(go, Lerpix::Hash("x", 64.f, "time", 1.f, "easetype", "linear")); },
       [this] { return X(); }},
      {"scale to",
       [](GameObject* go) { Lerpix::ScaleTo(go, Lerpix::Hash("x", 65.f, "time", 1.f, "easetype", "linear")); },
       [this] { return box->transform()->localScale().x - 1.f; }},
      {"value",
       [](GameObject* go) {
         // No curve is named here: the expected numbers rely on value tweens being linear by
         // default.
         Lerpix::ValueTo(go, Lerpix::Hash("from", 0.f, "to", 64.f, "time", 1.f, "onupdate", "Changed"));
       },
       [this] { return rec->values.empty() ? -1.f : rec->values.back().AsFloat(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.launch(box);
    world.Step();
    EXPECT_EQ(c.read(), 0.f);
    ASSERT_TRUE(Lerpix::HasTween(box));
    // Progress is moved on after the value is applied, so it runs one step ahead of what the
    // object shows: 1/64 while the box is still at the start.
    EXPECT_EQ(box->GetComponent<Lerpix>()->Percentage(), 1.f / 64.f);
    world.Step(63);
    EXPECT_EQ(c.read(), 63.f);
    ASSERT_TRUE(Lerpix::HasTween(box));  // full, yet not completed
    EXPECT_EQ(box->GetComponent<Lerpix>()->Percentage(), 1.f);
    EXPECT_TRUE(box->GetComponent<Lerpix>()->IsRunning());
    world.Step();
    EXPECT_EQ(c.read(), 64.f);
    EXPECT_FALSE(Lerpix::HasTween(box));
    world.Step();
    rec->values.clear();
  }
}

TEST_F(LerpixTest, ShortFormsMoveScaleAndRotate) {
  Lerpix::MoveTo(box, Vector3(1, 2, 3), 0.25f);
  // 0.25 s is 16 steps, and frame 17 writes the exact target.
  world.Step(17);
  EXPECT_EQ(box->transform()->position(), Vector3(1, 2, 3));

  box->transform()->SetLocalScale(Vector3(2, 2, 2));
  // The given scale is where the tween starts; it runs back to the scale the box had before the
  // call.
  Lerpix::ScaleFrom(box, Vector3(0, 0, 0), 0.25f);
  EXPECT_EQ(box->transform()->localScale(), Vector3(0, 0, 0));  // set at once
  world.Step(17);
  EXPECT_EQ(box->transform()->localScale(), Vector3(2, 2, 2));

  Lerpix::RotateTo(box, Vector3(0, 0, 90), 0.25f);
  world.Step(17);
  EXPECT_NEAR(box->transform()->eulerAngles().z, 90.f, 1e-3f);

  // A relative move goes along the object's own axes (now turned a quarter) and follows the curve,
  // which stops 2^-10 short.
  Lerpix::MoveAdd(box, Vector3(0, 5, 0), 0.25f);
  world.Step(17);
  EXPECT_EQ(TweenCount(box), 0);
  // After a quarter turn about z the box's own y axis points along the world's -x. The move so
  // ends at 1 - 5 * 1023/1024, about -3.995, and y stays at 2. Unlike MoveTo, no exact target is
  // written at completion.
  EXPECT_NEAR(box->transform()->position().x, 1.f - 5.f * (1.f - 1.f / 1024.f), 1e-4f);
  EXPECT_NEAR(box->transform()->position().y, 2.f, 1e-4f);
}

TEST_F(LerpixTest, PingPongCallsBackEveryPassAndWaitsTheDelayAsRewritten) {
  Lerpix::MoveTo(box, Lerpix::Hash("x", 8.f, "time", 0.25f, "easetype", "linear", "looptype", "pingPong", "delay",
                                   0.25f, "onstart", "Started", "oncomplete", "Done"));
  world.Step();
  Lerpix* tween = box->GetComponent<Lerpix>();
  ASSERT_NE(tween, nullptr);
  const int64_t launched = engine::Time::frameCount();
  ASSERT_TRUE(world.StepUntil([&] { return rec->Count("start") == 1; }));
  const int64_t firstWait = rec->frames[0] - launched;
  // The delay of 0.25 s is 16 frames. The start callback comes after the wait, not at the launch.
  EXPECT_GE(firstWait, 16);

  tween->delay = 0.5f;  // taken at the next restart
  ASSERT_TRUE(world.StepUntil([&] { return rec->Count("complete") == 1; }));
  EXPECT_EQ(X(), 8.f);
  ASSERT_TRUE(world.StepUntil([&] { return rec->Count("start") == 2; }));
  EXPECT_EQ(rec->frames[2] - rec->frames[1], firstWait + 16);  // 32 frames instead of 16
  EXPECT_EQ(X(), 8.f);                                         // waits at the far end

  tween->delay = 0.f;
  ASSERT_TRUE(world.StepUntil([&] { return rec->Count("complete") == 2; }));
  EXPECT_EQ(X(), 0.f);  // back at the start
  // No delay: the next pass starts at once, its "onstart" ahead of this pass's "oncomplete".
  EXPECT_EQ(rec->calls, (std::vector<std::string>{"start", "complete", "start", "start", "complete"}));
  // The restart and the completion callback fall in one frame, with the restart first. A handler
  // for "oncomplete" therefore runs when the next pass has already begun.
  EXPECT_EQ(rec->frames[3], rec->frames[4]);
  world.Step(5);
  EXPECT_GT(X(), 0.f);  // forward again
  EXPECT_TRUE(Lerpix::HasTween(box));
}

TEST_F(LerpixTest, PingPongWaitsTheDelayBeforeEveryPass) {
  // 16 frames a pass, 8 frames of delay before the first and before every restart.
  Lerpix::MoveTo(box, Lerpix::Hash("x", 4.f, "time", 0.25f, "delay", 0.125f, "easetype", "linear", "looptype",
                                   "pingpong", "onstart", "Started", "oncomplete", "Done"));
  const int64_t launched = engine::Time::frameCount();
  ASSERT_TRUE(world.StepUntil([&] { return rec->Count("complete") == 4; }, 400));
  ASSERT_EQ(rec->calls.size(), 8u);
  // Entry 2n is the start of pass n and entry 2n + 1 its completion; the index sums below rely on
  // this.
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(rec->calls[i], i % 2 ? "complete" : "start") << i;
  const int64_t firstWait = rec->frames[0] - launched;
  EXPECT_GE(firstWait, 8);
  for (size_t pass = 1; pass < 4; ++pass) {
    SCOPED_TRACE(pass);
    EXPECT_EQ(rec->frames[2 * pass] - rec->frames[2 * pass - 1], 8);  // waited at the turn
    // The time from start to completion must not change from pass to pass, whichever way the box
    // is going.
    EXPECT_EQ(rec->frames[2 * pass + 1] - rec->frames[2 * pass], rec->frames[1] - rec->frames[0]);
  }
  // During the wait the object rests at the end it reached.
  world.Step(4);
  // Four passes are an even number, so the box is back at 0. Four frames lie within the wait of
  // eight, so no fifth start has been noted yet.
  EXPECT_EQ(X(), 0.f);
  EXPECT_EQ(rec->calls.size(), 8u);
}

TEST_F(LerpixTest, LoopJumpsBackToTheStartAfterEachPass) {
  Lerpix::MoveTo(box, Lerpix::Hash("x", 4.f, "time", 0.25f, "easetype", Lerpix::EaseType::linear, "looptype",
                                   Lerpix::LoopType::loop, "oncomplete", "Done"));
  world.Step(8);
  // Frame 8 applies seven of the 16 steps: 1.75.
  EXPECT_EQ(X(), 4.f * 7.f / 16.f);
  ASSERT_TRUE(world.StepUntil([&] { return rec->Count("complete") == 1; }));
  // The jump back happens in the frame of the completion callback, so the target 4 is not seen
  // from outside at that moment.
  EXPECT_EQ(X(), 0.f);
  world.Step(2);
  // The first frame after the jump applies the start again and the second one the first step,
  // 0.25.
  EXPECT_EQ(X(), 4.f / 16.f);
  ASSERT_TRUE(world.StepUntil([&] { return rec->Count("complete") == 3; }, 200));
  // Later passes reuse the component; a loop must not pile up new ones.
  EXPECT_EQ(TweenCount(box), 1);
}

TEST_F(LerpixTest, RewrittenTimeChangesTheSpeedFromTheNextFrameOn) {
  Lerpix::MoveTo(box, Lerpix::Hash("x", 64.f, "time", 1.f, "easetype", "linear"));
  world.Step(17);
  EXPECT_EQ(X(), 16.f);
  // Progress is the time run so far divided by this field, so a rewrite moves the object at once
  // and does not merely change its rate. After 18 steps it is (18/64) / 0.5 = 0.5625, which is 36
  // of 64 units.
  box->GetComponent<Lerpix>()->time = 0.5f;
  world.Step();
  EXPECT_EQ(X(), 17.f);  // progress already made with the old time
  world.Step();
  EXPECT_EQ(X(), 36.f);  // 18 steps of 1/64 over half a second
  world.Step();
  EXPECT_EQ(X(), 38.f);
}

TEST_F(LerpixTest, SpeedSetsTheDurationFromTheDistance) {
  Lerpix::MoveTo(box, Lerpix::Hash("x", 16.f, "speed", 32.f, "easetype", "linear", "oncomplete", "Done"));
  world.Step(17);
  EXPECT_EQ(X(), 8.f);  // half a second for 16 units
  // The duration worked out from the speed, 16 / 32, is stored in the time field, where code that
  // reads or rewrites the time will find it.
  EXPECT_EQ(box->GetComponent<Lerpix>()->time, 0.5f);
  world.Step(16);
  EXPECT_EQ(X(), 16.f);
  EXPECT_EQ(rec->Count("complete"), 1);
}

TEST_F(LerpixTest, ANewMoveToReplacesTheRunningOneAndStartsFromWhereItIs) {
  Lerpix::MoveTo(box,
                 Lerpix::Hash("position", Vector3(8, 4, 0), "time", 1.f, "easetype", "linear", "oncomplete", "Done"));
  world.Step(17);
  const Vector3 reached = box->transform()->position();
  // A quarter of the way after 16 of 64 steps; the new tween has to take over from here.
  ASSERT_EQ(reached, Vector3(2, 1, 0));
  // Copied, because the component that holds it is gone after the next step.
  const std::string oldId = box->GetComponent<Lerpix>()->id;
  Lerpix::MoveTo(box, Lerpix::Hash("position", Vector3(-6, 5, 2), "time", 0.5f, "easetype", "linear"));
  // Within this one frame the old component is removed and the new tween applies its start.
  world.Step();
  ASSERT_EQ(TweenCount(box), 1);
  EXPECT_NE(box->GetComponent<Lerpix>()->id, oldId);
  EXPECT_EQ(PendingFor(box), 1);
  EXPECT_EQ(box->transform()->position(), reached);  // neither jumps back nor goes on towards the old target
  world.Step(16);
  // Half way from where it was, not from where the old tween began.
  EXPECT_EQ(box->transform()->position(), Vector3(-2, 3, 1));
  world.Step(16);
  EXPECT_EQ(box->transform()->position(), Vector3(-6, 5, 2));
  EXPECT_EQ(rec->Count("complete"), 0);  // the replaced one never completed
}

TEST_F(LerpixTest, AnIdenticalTweenIsDroppedAfterItsStartCallback) {
  struct Case {
    const char* what;
    Lerpix::Args running, next;
    // True when the new tween must give way to the running one because their arguments are the
    // same.
    bool dropped;
  };
  // Keys and values are compared, while the id, which differs for each launch, does not count.
  // Spelling of keys and integer against float make no difference, but an added delay of 0 does,
  // although the motion would be the same.
  const Case cases[] = {
      {"same table", Lerpix::Hash("x", 10.f, "time", 1.f, "onstart", "Started"),
       Lerpix::Hash("x", 10.f, "time", 1.f, "onstart", "Started"), true},
      {"keys in other cases", Lerpix::Hash("x", 10.f, "easeType", "linear", "onstart", "Started"),
       Lerpix::Hash("X", 10.f, "easetype", "linear", "OnStart", "Started"), true},
      {"integer for float", Lerpix::Hash("x", 10.f, "time", 1.f, "onstart", "Started"),
       Lerpix::Hash("x", 10, "time", 1.0, "onstart", "Started"), true},
      {"one key more", Lerpix::Hash("x", 10.f, "time", 1.f, "onstart", "Started"),
       Lerpix::Hash("x", 10.f, "time", 1.f, "delay", 0.f, "onstart", "Started"), false},
      {"one key fewer", Lerpix::Hash("x", 10.f, "time", 1.f, "delay", 0.f, "onstart", "Started"),
       Lerpix::Hash("x", 10.f, "time", 1.f, "onstart", "Started"), false},
      {"same count, other key", Lerpix::Hash("x", 10.f, "time", 1.f, "onstart", "Started"),
       Lerpix::Hash("x", 10.f, "speed", 1.f, "onstart", "Started"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lerpix::MoveTo(box, c.running);
    world.Step(5);
    ASSERT_EQ(TweenCount(box), 1);
    const std::string runningId = box->GetComponent<Lerpix>()->id;
    const float before = X();
    // Forgets the start of the running tween, so the count below is about the new one alone.
    rec->calls.clear();
    Lerpix::MoveTo(box, c.next);  // a fresh id in any case
    world.Step();
    EXPECT_EQ(rec->Count("start"), 1);  // called before the check, also when dropped
    ASSERT_EQ(TweenCount(box), 1);
    EXPECT_EQ(box->GetComponent<Lerpix>()->id == runningId, c.dropped);
    EXPECT_EQ(PendingFor(box), 1);
    if (c.dropped)
      EXPECT_GT(X(), before);  // the running one went on
    else
      EXPECT_EQ(X(), before);  // the new one's first step applies where it took over
    // The step after Stop lets the components go. Together with the reset of the position, it
    // gives the next case an empty object at 0 again.
    Lerpix::Stop(box);
    world.Step();
    box->transform()->SetPosition(Vector3(0, 0, 0));
  }
}

TEST_F(LerpixTest, ConflictsOnlyBetweenSameTypeAndMethodAndNotPastAValueTween) {
  // Same type, other method: both run.
  Lerpix::MoveTo(box, Lerpix::Hash("x", 10.f, "time", 1.f));
  // MoveTo and MoveBy share the type but not the method, so neither replaces the other.
  Lerpix::MoveBy(box, Lerpix::Hash("y", 1.f, "time", 1.f));
  world.Step(2);
  EXPECT_EQ(TweenCount(box), 2);
  Lerpix::Stop(box);
  world.Step();
  EXPECT_EQ(TweenCount(box), 0);
  EXPECT_EQ(PendingFor(box), 0);

  // A value tween first on the object shields the move tweens after it.
  Lerpix::ValueTo(box, Lerpix::Hash("from", 0.f, "to", 1.f, "time", 5.f, "onupdate", "Changed"));
  world.Step();
  Lerpix::MoveTo(box, Lerpix::Hash("x", 10.f, "time", 1.f));
  world.Step();
  Lerpix::MoveTo(box, Lerpix::Hash("x", -10.f, "time", 1.f));
  world.Step();
  // The check goes through the object's tweens in order and ends at a value tween, so the older
  // move behind it is not found: the value tween and both moves stay.
  EXPECT_EQ(TweenCount(box), 3);
  Lerpix::Stop(box);
  world.Step();

  // A move tween ahead of the value tween is still met first, and replaced.
  Lerpix::MoveTo(box, Lerpix::Hash("x", 10.f, "time", 1.f));
  world.Step();
  const std::string ahead = box->GetComponent<Lerpix>()->id;
  Lerpix::ValueTo(box, Lerpix::Hash("from", 0.f, "to", 1.f, "time", 5.f, "onupdate", "Changed"));
  world.Step();
  Lerpix::MoveTo(box, Lerpix::Hash("x", -10.f, "time", 1.f));
  world.Step();
  // Components come in the order they were added. The replaced move stood first, so the value
  // tween is now in front and the new move last.
  auto left = box->GetComponents<Lerpix>();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0]->Type(), "value");
  EXPECT_EQ(left[1]->Type(), "move");
  EXPECT_NE(left[1]->id, ahead);
}

TEST_F(LerpixTest, ValueToReportsItsValuesAndItsIdTellsWhetherItStillRuns) {
  auto id = Lerpix::ValueTo(
      box, Lerpix::Hash("from", 0, "to", 2, "time", 0.25f, "onupdate", "Changed", "oncomplete", "Done"));
  ASSERT_TRUE(id.has_value());
  // The id has the usual text form of a UUID: 36 characters with a dash at index 8, and at index
  // 14 the version digit, 4 for a random one.
  EXPECT_EQ(id->size(), 36u);
  EXPECT_EQ((*id)[8], '-');
  EXPECT_EQ((*id)[14], '4');
  world.Step(9);
  ASSERT_NE(box->GetComponent<Lerpix>(), nullptr);
  EXPECT_EQ(box->GetComponent<Lerpix>()->id, *id);
  // Nine frames report nine values, from 0/16 to 8/16 of the way; the last one is 2 * 0.5 = 1.
  ASSERT_EQ(rec->values.size(), 9u);
  EXPECT_TRUE(rec->values[0].Is<float>());  // integers come in as floats
  EXPECT_EQ(rec->values[0].AsFloat(), 0.f);
  EXPECT_EQ(rec->values[8].AsFloat(), 1.f);  // linear by default: 8 of 16 steps
  world.Step(8);
  // Completion reports the exact end once more, then the tween is gone.
  EXPECT_EQ(rec->values.back().AsFloat(), 2.f);
  EXPECT_EQ(rec->Count("complete"), 1);
  world.Step();
  EXPECT_EQ(box->GetComponent<Lerpix>(), nullptr);

  // A caller that stops the object's tweens and starts another value tween: its first id no longer
  // names the first tween on the object, the new one does.
  auto first = Lerpix::ValueTo(box, Lerpix::Hash("from", 0.f, "to", 1.f, "time", 5.f, "onupdate", "Changed"));
  world.Step(2);
  Lerpix::Stop(box);
  // Launched in the same frame as the Stop. After one step the second tween alone is left, so
  // comparing the id of the first component with a kept id tells a caller whether its own tween
  // still runs.
  auto second = Lerpix::ValueTo(box, Lerpix::Hash("from", 1.f, "to", 0.f, "time", 5.f, "onupdate", "Changed"));
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  world.Step();
  ASSERT_EQ(TweenCount(box), 1);
  EXPECT_NE(box->GetComponent<Lerpix>()->id, *first);
  EXPECT_EQ(box->GetComponent<Lerpix>()->id, *second);
}

TEST_F(LerpixTest, CallbacksGoToTheNamedReceiverWithTheirParameters) {
  GameObject* other = GameObject::Create("Other");
  Recorder* otherRec = other->AddComponent<Recorder>();
  // A receiver may be given as an object or as one of its components; both forms are used here.
  // The unknown "onupdate" name must not keep the tween from finishing.
  Lerpix::MoveTo(box, Lerpix::Hash("x", 1.f, "time", 0.125f, "oncomplete", "DoneWith", "oncompletetarget", other,
                                   "oncompleteparams", "closed", "onstart", "Started", "onstarttarget", otherRec,
                                   "onupdate", "NoSuchMethod"));
  world.Step(10);
  // The box has a Recorder as well, so a callback sent to the tweened object instead of the named
  // receiver would be seen here.
  EXPECT_TRUE(rec->calls.empty());
  EXPECT_EQ(otherRec->calls, (std::vector<std::string>{"start", "complete"}));
  ASSERT_EQ(otherRec->values.size(), 1u);
  EXPECT_EQ(otherRec->values[0], Value("closed"));

  // A receiver that is gone is skipped.
  GameObject* gone = GameObject::Create("Gone");
  Lerpix::MoveTo(box, Lerpix::Hash("x", 2.f, "time", 0.125f, "oncomplete", "Done", "oncompletetarget", gone));
  // Destroyed before the tween completes; the move must still reach its target with nobody to
  // call.
  engine::Destroy(gone);
  world.Step(10);
  EXPECT_EQ(box->transform()->position().x, 2.f);
  EXPECT_TRUE(rec->calls.empty());
}

TEST_F(LerpixTest, RotateByCountsWholeTurnsAndRotateToTakesTheShortWay) {
  // The amount is in turns, not degrees: 1 means 360, so half of the steps give 180.
  Lerpix::RotateBy(box, Lerpix::Hash("z", 1.f, "time", 1.f, "easetype", "linear"));
  world.Step(33);  // 32 of 64 steps applied
  EXPECT_NEAR(box->transform()->eulerAngles().z, 180.f, 1e-3f);
  world.Step(16);
  EXPECT_NEAR(box->transform()->eulerAngles().z, 270.f, 1e-3f);
  world.Step(17);
  EXPECT_EQ(TweenCount(box), 0);
  // A full turn may read as just under 360 or just over 0. Adding 0.5 before the remainder brings
  // both close to 0.5: 359.9999 becomes 0.4999.
  EXPECT_NEAR(std::fmod(box->transform()->eulerAngles().z + 0.5f, 360.f), 0.5f, 1e-3f);

  box->transform()->SetEulerAngles(Vector3(0, 0, 350));
  Lerpix::RotateTo(box, Lerpix::Hash("z", 10.f, "time", 1.f, "easetype", "linear"));
  world.Step(17);  // a quarter of the way
  // From 350 to 10 the short way is 20 degrees upwards, so a quarter of it gives 355; the long way
  // would have gone down by 85 to 265.
  EXPECT_NEAR(box->transform()->eulerAngles().z, 355.f, 1e-3f);
  world.Step(48);
  EXPECT_NEAR(box->transform()->eulerAngles().z, 10.f, 1e-3f);
}

TEST_F(LerpixTest, ColorFromSetsTheImagesAtOnceAndOnlyTheParentCallsBack) {
  using engine::Color;
  auto* parentImage = box->AddComponent<engine::Image>();
  std::vector<engine::Image*> childImages;
  std::vector<Recorder*> childRecs;
  for (int i = 0; i < 2; ++i) {
    GameObject* child = GameObject::Create("Child", box->transform());
    childImages.push_back(child->AddComponent<engine::Image>());
    childImages.back()->color = Color(0.f, 0.5f, 1.f, 1.f);
    // The children get recorders of their own so that a callback passed on to them would not go
    // unnoticed.
    childRecs.push_back(child->AddComponent<Recorder>());
  }
  Lerpix::ColorFrom(
      box, Lerpix::Hash("color", Color(1, 0, 0, 0), "time", 0.25f, "onstart", "Started", "oncomplete", "Done"));
  // The given colour is the start and is set by the call itself, on parent and children, before a
  // frame is stepped. The tweens then lead back to the colour each image had.
  EXPECT_EQ(parentImage->color, Color(1, 0, 0, 0));
  EXPECT_EQ(childImages[0]->color, Color(1, 0, 0, 0));
  world.Step();
  EXPECT_EQ(TweenCount(box), 1);
  EXPECT_EQ(TweenCount(childImages[0]->gameObject()), 1);
  EXPECT_EQ(TweenCount(childImages[1]->gameObject()), 1);
  world.Step(8);  // linear by default: half way
  // Green goes from 0 back to the child's own 0.5 and is at 0.25 after 8 of 16 steps. The parent's
  // alpha is likewise half way to 1.
  EXPECT_NEAR(childImages[1]->color.g, 0.25f, 1e-6f);
  EXPECT_NEAR(parentImage->color.a, 0.5f, 1e-6f);
  world.Step(8);
  EXPECT_EQ(parentImage->color, Color::White());
  EXPECT_EQ(childImages[0]->color, Color(0.f, 0.5f, 1.f, 1.f));
  EXPECT_EQ(rec->calls, (std::vector<std::string>{"start", "complete"}));
  EXPECT_TRUE(childRecs[0]->calls.empty());
  EXPECT_TRUE(childRecs[1]->calls.empty());
}

TEST_F(LerpixTest, ColorToReplacesGivenChannelsAndSkipsObjectsWithoutColour) {
  Tint* tint = box->AddComponent<Tint>();
  GameObject* plain = GameObject::Create("Plain", box->transform());
  // Children are left out because the plain object is a child of the box: the one tween counted on
  // it below must come from its own launch.
  Lerpix::ColorTo(box, Lerpix::Hash("alpha", 0.f, "time", 0.25f, "includechildren", false));
  Lerpix::ColorTo(plain, Lerpix::Hash("color", engine::Color(0, 0, 0, 1), "time", 0.25f));
  world.Step();
  // An object without a colour still gets a tween, which has to end like the others without
  // disturbing anything.
  EXPECT_EQ(TweenCount(plain), 1);
  world.Step(16);
  // Only the alpha was given, so the other three channels keep their values.
  EXPECT_EQ(tint->color, (ValueColor{1, 1, 1, 0}));
  EXPECT_EQ(TweenCount(plain), 0);
}

TEST_F(LerpixTest, DestroyingTheObjectDisposesItsTweens) {
  Lerpix::MoveTo(box, Lerpix::Hash("x", 10.f, "time", 1.f, "oncomplete", "Done"));
  Lerpix::ScaleTo(box, Lerpix::Hash("scale", Vector3(2, 2, 2), "time", 1.f));
  world.Step(3);
  ASSERT_EQ(Lerpix::tweens.size(), 2u);
  engine::Destroy(box);
  // The box and its recorder are gone after this step and their pointers must not be used, so the
  // checks turn to the shared list.
  world.Step();
  EXPECT_TRUE(Lerpix::tweens.empty());
  // Longer than the 65 frames the tweens would have needed, so a leftover would have had to
  // complete by now.
  world.Step(70);  // nothing left to run or call back
}

TEST_F(LerpixTest, AStalePendingEntryIsNeverTakenByAnotherObject) {
  // An object that never woke up gets no destruction hooks: its entry is dropped on the next scan.
  GameObject* sleeper = GameObject::Create("Sleeper");
  // Inactive from the start, so the tween added to it does not wake up and its entry stays in the
  // list.
  sleeper->SetActive(false);
  Lerpix::MoveTo(sleeper, Lerpix::Hash("x", 10.f, "time", 1.f));
  ASSERT_EQ(PendingFor(sleeper), 1);
  engine::Destroy(sleeper);
  world.Step();
  ASSERT_EQ(Lerpix::tweens.size(), 1u);  // still there, its target gone

  GameObject* fresh = GameObject::Create("Fresh");
  // Adding the component without a launch makes it look for a table in the list. That scan must
  // sweep out the entry whose target is gone and not adopt it; otherwise the fresh object would
  // move to 10.
  fresh->AddComponent<Lerpix>();  // no table of its own: stops at once
  EXPECT_TRUE(Lerpix::tweens.empty());
  world.Step(20);
  EXPECT_EQ(fresh->transform()->position().x, 0.f);
  EXPECT_FALSE(Lerpix::HasTween(fresh));
}

TEST_F(LerpixTest, ACopiedObjectCarriesNoTween) {
  Lerpix::MoveTo(box, Lerpix::Hash("x", 10.f, "time", 1.f, "easetype", "linear"));
  world.Step(17);
  GameObject* copy = engine::Instantiate(box);
  world.Step();
  EXPECT_EQ(TweenCount(copy), 0);
  // The copy keeps the place the box had when it was copied, 16 of 64 steps towards 10.
  EXPECT_EQ(copy->transform()->position().x, 2.5f);
  EXPECT_EQ(TweenCount(box), 1);
  EXPECT_EQ(PendingFor(box), 1);
  world.Step(60);
  EXPECT_EQ(X(), 10.f);
  EXPECT_EQ(copy->transform()->position().x, 2.5f);
}

TEST_F(LerpixTest, ArgumentNamesAndEnumerationNamesMatchInAnyCase) {
  auto args =
      Lerpix::Hash("X", 16.f, "TIME", 0.25f, "easeType", "EASEINQUAD", "LoopType", "PINGPONG", "OnComplete", "Done");
  ASSERT_TRUE(args.has_value());
  EXPECT_TRUE(args->Has("easetype"));
  Lerpix::MoveTo(box, args);
  world.Step(9);  // 8 of 16 steps applied
  // Eight of 16 steps on easeInQuad: 0.5^2 = 0.25 of the way. The default curve would give another
  // value, so the upper-case name was understood.
  EXPECT_EQ(X(), 16.f * 0.25f);
  world.Step(8);
  EXPECT_EQ(X(), 16.f);
  EXPECT_EQ(rec->Count("complete"), 1);
  // The first frame after the turn applies the far end again; the box moves back with the second.
  world.Step(2);
  EXPECT_LT(X(), 16.f);  // on its way back

  // Two spellings of one key are one key.
  auto twice = Lerpix::Hash("easeType", "linear", "easetype", "easeInQuad");
  EXPECT_EQ(twice->size(), 1u);
}

// Shared by the three cases that each leave out one of the required keys.
constexpr const char* kValueToMissing =
    "Lerpix Error: ValueTo() requires an 'onupdate' callback function and a 'from' and 'to' property.  The "
    "supplied 'onupdate' callback must accept a single argument that is the same type as the supplied 'from' and "
    "'to' properties!";

struct LogCase {
  const char* what;
  std::function<void(GameObject*)> act;
  // Also decides whether a tween is expected to be left on the box: yes after a warning, no after
  // an error.
  engine::LogLevel level;
  const char* text;
};

TEST_F(LerpixTest, FaultsAreLoggedInTheirOwnWords) {
  const LogCase cases[] = {
      {"odd hash", [](GameObject* go) { EXPECT_FALSE(Lerpix::Hash("time", 1.f, "x").has_value()); },
       engine::LogLevel::Error, "Tween Error: Hash requires an even number of arguments!"},
      {"odd hash to a launch",
       [](GameObject* go) {
         // Hash has logged its error and returned no table. The launch must accept that, add
         // nothing and log nothing of its own.
         Lerpix::MoveTo(go, Lerpix::Hash("x", 1.f, "time"));
         EXPECT_FALSE(Lerpix::HasTween(go));
       },
       engine::LogLevel::Error, "Tween Error: Hash requires an even number of arguments!"},
      {"value without onupdate",
       [](GameObject* go) { EXPECT_FALSE(Lerpix::ValueTo(go, Lerpix::Hash("from", 0.f, "to", 1.f)).has_value()); },
       engine::LogLevel::Error, kValueToMissing},
      {"value without from",
       [](GameObject* go) {
         EXPECT_FALSE(Lerpix::ValueTo(go, Lerpix::Hash("to", 1.f, "onupdate", "Changed")).has_value());
       },
       engine::LogLevel::Error, kValueToMissing},
      {"value without to",
       [](GameObject* go) {
         EXPECT_FALSE(Lerpix::ValueTo(go, Lerpix::Hash("from", 0.f, "onupdate", "Changed")).has_value());
       },
       engine::LogLevel::Error, kValueToMissing},
      {"value of text",
       [](GameObject* go) {
         EXPECT_FALSE(Lerpix::ValueTo(go, Lerpix::Hash("from", "a", "to", "b", "onupdate", "Changed")).has_value());
       },
       engine::LogLevel::Error,
       "Lerpix Error: ValueTo() only works with interpolating Vector3s, Vector2s, floats, ints, Rects and Colors!"},
      {"ease name", [](GameObject* go) { Lerpix::MoveTo(go, Lerpix::Hash("x", 1.f, "easetype", "wobbly")); },
       engine::LogLevel::Warning, "Lerpix: Unsupported easeType supplied! Default will be used."},
      {"punch ease",
       [](GameObject* go) { Lerpix::MoveTo(go, Lerpix::Hash("x", 1.f, "easetype", Lerpix::EaseType::punch)); },
       engine::LogLevel::Warning, "Lerpix: Unsupported easeType supplied! Default will be used."},
      {"loop name", [](GameObject* go) { Lerpix::MoveTo(go, Lerpix::Hash("x", 1.f, "looptype", "bounce")); },
       engine::LogLevel::Warning, "Lerpix: Unsupported loopType supplied! Default will be used."},
      {"callback not text", [](GameObject* go) { Lerpix::MoveTo(go, Lerpix::Hash("x", 1.f, "onstart", 5)); },
       engine::LogLevel::Error, "Lerpix Error: Callback method references must be passed as a String!"},
      {"update callback not text", [](GameObject* go) { Lerpix::MoveTo(go, Lerpix::Hash("x", 1.f, "onupdate", true)); },
       engine::LogLevel::Error, "Lerpix Error: Callback method references must be passed as a String!"},
  };
  for (const LogCase& c : cases) {
    SCOPED_TRACE(c.what);
    world.Logs().Clear();
    c.act(box);
    // Some faults are noticed only when the tween runs, such as a callback name that is not text,
    // so a frame passes before the log is read.
    world.Step();
    EXPECT_EQ(world.Logs().Count(c.text), 1) << world.Logs().Dump();
    // Unknown names fall back to defaults and run; every other fault leaves no tween behind.
    EXPECT_EQ(Lerpix::HasTween(box), c.level == engine::LogLevel::Warning);
    auto entries = world.Logs().Entries();
    ASSERT_FALSE(entries.empty());
    // The expected line must be the first one logged, at its own level; Count looks at the text
    // alone.
    EXPECT_EQ(entries.front().level, c.level);
    // After a warning the tween is still running. It has to go before the next case, or the checks
    // there would meet it.
    Lerpix::Stop(box);
    world.Step();
    box->transform()->SetPosition(Vector3(0, 0, 0));
  }
}

TEST_F(LerpixTest, DefaultsStandInForUnsupportedNamesAndBadCallbacksEndTheTween) {
  // An unknown curve falls back to the default, which still ends exactly on the target.
  Lerpix::MoveTo(box, Lerpix::Hash("x", 8.f, "time", 0.25f, "easetype", "wobbly", "looptype", "bounce"));
  world.Step(2);
  // Frame 2 applies one of 16 steps of the default curve: 8 * (1 - 2^-0.625) is about 2.81.
  EXPECT_NEAR(X(), 8.f * (1.f - std::exp2(-10.f / 16.f)), 1e-5f);
  world.Step(16);
  EXPECT_EQ(X(), 8.f);
  EXPECT_EQ(TweenCount(box), 0);  // no loop

  Lerpix::MoveTo(box, Lerpix::Hash("x", 0.f, "time", 0.25f, "onstart", 7));
  world.Step(3);
  EXPECT_EQ(TweenCount(box), 0);
  // The tween was ended at its start callback, before it could move the box from 8 towards 0.
  EXPECT_EQ(X(), 8.f);
}

}  // namespace
