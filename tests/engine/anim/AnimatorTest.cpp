/*
 * Plays a small controller made from JSON text and checks which frames an Animator shows, which
 * events it fires and which states it reaches. The fixture replaces the frame applier with one
 * that writes each frame down as text, and EventLog does the same for clip events; a test steps
 * the world and compares the two lists. Taking a list empties it, so a comparison covers only what
 * happened since the last take. The last two tests use no fixture and read warnings from the
 * world's log.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

// Quarter seconds fall exactly on a step (0.25 s is 16 steps), so frame changes and event times
// can be compared without rounding.
constexpr std::int64_t kStep = 15'625'000;  // 1/64 s

// Idle loops two frames in 0.5 s with an event at 0.25 s; Pop plays once in 1 s and returns at
// its end; the bool "Value" switches to On from any state and back.
const char* kController = R"({
  "parameters": [{"name": "appear", "type": "trigger"}, {"name": "Value", "type": "bool"}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "frameRate": 4, "loop": true, "frames": ["a0", "a1"],
     "events": [{"time": 0.25, "function": "OnFrame", "int": 7}]},
    {"name": "Pop", "frameRate": 4, "loop": false, "frames": ["p0", "p1", "p2", "p3"],
     "events": [{"time": 0, "function": "Note", "float": 1.5}, {"time": 0, "function": "Note", "string": "pop"},
                {"time": 1, "function": "Note"}]},
    {"name": "On", "frames": [{"atlas": "Atlases/Ui", "sprite": "on"}]}
  ],
  "transitions": [
    {"from": "Idle", "to": "Pop", "trigger": "appear"},
    {"from": "Pop", "to": "Idle", "exitTime": 1.0},
    {"to": "On", "bool": "Value", "value": true},
    {"from": "On", "to": "Idle", "bool": "Value", "value": false}
  ]
})";

// The list EventLog writes to, reached through a global because the engine makes the component. It
// must be set before the scene starts, and is null outside the fixture's tests.
std::vector<std::string>* gCalls = nullptr;

class EventLog : public Behaviour {
  ENGINE_COMPONENT(EventLog, Behaviour)
 public:
  // These names must match the "function" values of the events in kController, or the events find
  // no handler.
  static void DeclareMessages(MessageMap<EventLog>& m) {
    m.Add("OnFrame", &EventLog::OnFrame);
    m.Add("Note", &EventLog::Note);
  }
  void OnFrame(int v) { gCalls->push_back("OnFrame " + std::to_string(v) + " at " + std::to_string(Time::time())); }
  // Taking a Value lets one handler record a float, a string or an event without an argument,
  // which is written as "-".
  void Note(const Value& v) { gCalls->push_back("Note " + (v.IsNone() ? std::string("-") : v.AsString())); }
};

// The world is declared last and so destroyed first, while the lists that its components and the
// applier write to still exist.
struct AnimatorFixture : ::testing::Test {
  std::vector<std::string> frames;
  std::vector<std::string> calls;
  Animator* animator = nullptr;
  TestWorld world{TestWorld::Options{.stepNs = kStep}};

  void SetUp() override {
    gCalls = &calls;
    // Writes "Thumb:a0" for a frame given by path and "Thumb:Atlases/Ui#on" for one from an atlas.
    Animator::SetFrameApplier([this](GameObject& g, const SpriteFrame& f) {
      frames.push_back(g.name + ":" + (f.path.empty() ? f.atlas + "#" + f.name : f.path));
    });
    auto controller = AnimatorController::FromJson(kController, "test");
    ASSERT_TRUE(controller);
    world.StartWithScene("Main", [&] {
      auto* go = GameObject::Create("Thumb");
      go->AddComponent<EventLog>();
      animator = go->AddComponent<Animator>();
      animator->SetController(controller);
    });
  }
  void TearDown() override { gCalls = nullptr; }
  std::vector<std::string> TakeFrames() { return std::exchange(frames, {}); }
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

using Lines = std::vector<std::string>;

TEST_F(AnimatorFixture, ATriggerSwitchesStateOnceAndStaysSetUntilATransitionUsesIt) {
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_EQ(TakeFrames(), Lines{"Thumb:a0"});
  animator->SetTrigger("appear");
  world.Step();
  EXPECT_EQ(animator->CurrentStateName(), "Pop");
  EXPECT_EQ(TakeFrames(), Lines{"Thumb:p0"});
  // Pop has no transition on the trigger: set now, it waits and fires as soon as Idle is back.
  animator->SetTrigger("appear");
  world.Step(64);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  world.Step();
  EXPECT_EQ(animator->CurrentStateName(), "Pop") << "the waiting trigger is used in Idle's first step";
  // 64 steps play Pop to its end; the 65th is a step in Idle, where a trigger left set would have
  // started Pop again.
  world.Step(65);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  world.Step(10);
  EXPECT_EQ(animator->CurrentStateName(), "Idle") << "a used trigger is cleared";
  animator->SetTrigger("appear");
  // Both calls fall between two steps, so no transition has had the chance to use the trigger.
  animator->ResetTrigger("appear");
  world.Step();
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorFixture, ExitTimeEndsAStateThatPlaysOnceWhenItsClipEnds) {
  TakeFrames();
  animator->Play("Pop");
  EXPECT_EQ(TakeFrames(), Lines{"Thumb:p0"}) << "Play shows the first frame at once";
  // 63 steps stop just short of 1 s, after frame changes at steps 16, 32 and 48.
  world.Step(63);
  EXPECT_EQ(animator->CurrentStateName(), "Pop");
  EXPECT_EQ(TakeFrames(), (Lines{"Thumb:p1", "Thumb:p2", "Thumb:p3"})) << "a frame every 16 steps";
  world.Step();  // 1 s
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_EQ(TakeFrames(), Lines{"Thumb:a0"});
  EXPECT_EQ(TakeCalls(), (Lines{"Note 1.5", "Note pop", "Note -"})) << "events at 0 on entry, at the end once";
}

TEST_F(AnimatorFixture, ABoolSwitchesFromAnyStateWithoutRestartingTheStateItReached) {
  animator->Play("Pop");
  animator->SetBool("Value", true);
  EXPECT_TRUE(animator->GetBool("Value"));
  TakeFrames();
  // The transition to On has no "from", so it cuts Pop off in its first step, long before the exit
  // time.
  world.Step();
  EXPECT_EQ(animator->CurrentStateName(), "On");
  world.Step(100);
  EXPECT_EQ(TakeFrames(), Lines{"Thumb:Atlases/Ui#on"}) << "not entered again while the bool holds";
  animator->SetBool("Value", false);
  world.Step();
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_FALSE(animator->GetBool("Value"));
}

TEST_F(AnimatorFixture, AnEventFiresOncePerLoopWithItsArgument) {
  world.Step(128);  // Idle began with the game clock: to 2.016 s
  // Idle loops every 0.5 s with its event 0.25 s in, which gives four events in about two seconds.
  EXPECT_EQ(TakeCalls(), (Lines{"OnFrame 7 at 0.250000", "OnFrame 7 at 0.750000", "OnFrame 7 at 1.250000",
                                "OnFrame 7 at 1.750000"}));
  // A step over several loops (1 s of game time: the step is capped at 1/3 s, times 3) fires once
  // per loop passed.
  world.Core().Clock().SetStepNs(1'000'000'000);
  Time::SetTimeScale(3.0f);
  world.Step();
  // The step runs from about 2.016 s to 3.016 s and passes the event times 2.25 and 2.75, hence
  // two calls.
  EXPECT_EQ(TakeCalls().size(), 2u);
}

// Disabling the component and deactivating its object must act alike, so both run through the same
// checks; set takes false for off and true for on.
TEST_F(AnimatorFixture, SwitchedOffItShowsNoFramesFiresNoEventsAndTakesNoTransitions) {
  struct Case {
    const char* what;
    std::function<void(Animator*, bool)> set;
  };
  const Case cases[] = {
      {"disabled", [](Animator* a, bool on) { a->SetEnabled(on); }},
      {"object inactive", [](Animator* a, bool on) { a->gameObject()->SetActive(on); }},
  };
  for (const auto& c : cases) {
    // Play starts Idle again at time 0, which is why StateTime must still read 0 after the steps
    // below. The takes then drop the frame that Play itself shows.
    animator->Play("Idle");
    TakeFrames();
    TakeCalls();
    c.set(animator, false);
    animator->SetTrigger("appear");
    // Were the animator on, the first of these steps would already have used the trigger and gone
    // to Pop.
    world.Step(64);
    EXPECT_EQ(TakeFrames(), Lines{}) << c.what;
    EXPECT_EQ(TakeCalls(), Lines{}) << c.what;
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << c.what;
    EXPECT_EQ(animator->StateTime(), 0.0f) << c.what;
    c.set(animator, true);
    world.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Pop") << c.what << ": the trigger was kept";
    animator->Play("Idle");
  }
}

TEST(AnimatorController, UnusableDataIsRefusedWithAWarningThatNamesThePlace) {
  struct Case {
    const char* text;
    const char* fragment;
  };
  // The fragment is text the warning must contain, often a path into the JSON such as
  // states[0].frames[0]. In the last case a frame rate of 1e-6 makes one frame last 1,000,000 s,
  // more than eleven days.
  const Case cases[] = {
      {"{", "is not JSON"},
      {R"({"states": []})", "states: expected a non-empty array"},
      {R"({"states": [{"name": "A", "frames": [3]}]})", "states[0].frames[0]"},
      {R"({"states": [{"name": "A", "frameRate": 0}]})", "states[0].frameRate"},
      {R"({"states": [{"name": "A", "events": [{"time": 0.1, "function": "F", "int": 1.5}]}]})",
       "states[0].events[0].int"},
      {R"({"states": [{"name": "A"}], "transitions": [{"to": "B", "exitTime": 1}]})",
       "transitions[0].to: no state \"B\""},
      {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "trigger": "go"}]})", "no trigger parameter \"go\""},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
       "needs a trigger, a bool or an exit time"},
      {R"({"parameters": [{"name": "x", "type": "int"}], "states": [{"name": "A"}]})", "parameters[0].type"},
      // Times beyond the clock's nanoseconds came out as a negative length and event time.
      {R"({"states": [{"name": "A", "length": 1e300}]})", "states[0].length: must be at most a day"},
      {R"({"states": [{"name": "A", "events": [{"time": 1e300, "function": "F"}]}]})",
       "states[0].events[0].time: must be at most a day"},
      {R"({"states": [{"name": "A", "frameRate": 1e300, "frames": ["a"]}]})", "states[0].frameRate: must be above 0"},
      {R"({"states": [{"name": "A", "frameRate": 1e-6, "frames": ["a"]}]})", "last more than a day"},
  };
  TestWorld world;
  for (const auto& c : cases) {
    // Without this, a warning left by an earlier text could satisfy the check for this one.
    world.Logs().Clear();
    EXPECT_EQ(AnimatorController::FromJson(c.text, "bad"), nullptr) << c.text;
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, c.fragment)) << c.text << "\n" << world.Logs().Dump();
  }
  // A controller file that does not exist gives the same result as bad data: null, and a warning
  // with the path asked for.
  EXPECT_EQ(AnimatorController::Load("Animators/NoSuchController"), nullptr);
  EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "Animators/NoSuchController"));
}

TEST(Animator, UnknownParametersAndStatesAreWarnedAndChangeNothing) {
  Animator* animator = nullptr;
  TestWorld world;
  world.StartWithScene("Main", [&] {
    animator = GameObject::Create("A")->AddComponent<Animator>();
    // The object carries no EventLog, so nothing writes through gCalls, which is null in this
    // test.
    animator->SetController(AnimatorController::FromJson(kController, "test"));
  });
  animator->SetTrigger("Value");  // a bool, not a trigger
  animator->SetBool("nope", true);
  animator->Play("Nowhere");
  world.Step();
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  // The two are the trigger call on a bool and the unknown bool name; Play words its warning
  // differently, so it is checked on its own.
  EXPECT_EQ(world.Logs().CountContaining("does not exist"), 2);
  EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "no state 'Nowhere'"));
}

}  // namespace
}  // namespace engine
