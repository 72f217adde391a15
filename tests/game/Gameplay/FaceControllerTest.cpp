#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"
#include "game/GameWorld.h"

// The face's controller (Assets/Resources/Animators/Face.json) played by the engine: the face's
// frames come only from its animation events, each expression ends with "Idol", and the "Idol"
// trigger brings the blinking idle back.

namespace engine {
namespace {

constexpr std::int64_t kStep = 15'625'000;  // 1/64 s
const char* const kExpressions[] = {"Surprised", "Happy", "HairDry", "Relaxing"};

std::vector<std::string>* gCalls = nullptr;

// Stands in for the face: records each handler the clips call, with its frame index.
class FaceEvents : public Behaviour {
  ENGINE_COMPONENT(FaceEvents, Behaviour)
 public:
  static void DeclareMessages(MessageMap<FaceEvents>& m) {
    m.Add("Blink", &FaceEvents::Blink);
    m.Add("Surprised", &FaceEvents::Surprised);
    m.Add("Happy", &FaceEvents::Happy);
    m.Add("HairDry", &FaceEvents::HairDry);
    m.Add("Relaxing", &FaceEvents::Relaxing);
    m.Add("Idol", &FaceEvents::Idol);
  }
  void Blink(int i) { Note("Blink", i); }
  void Surprised(int i) { Note("Surprised", i); }
  void Happy(int i) { Note("Happy", i); }
  void HairDry(int i) { Note("HairDry", i); }
  void Relaxing(int i) { Note("Relaxing", i); }
  void Idol() { gCalls->push_back("Idol"); }

 private:
  static void Note(const char* what, int i) { gCalls->push_back(std::string(what) + " " + std::to_string(i)); }
};

using Calls = std::vector<std::string>;

struct FaceController : ::testing::Test {
  TestWorld world{GameWorldOptions(TestWorld::Options{.stepNs = kStep})};
  std::shared_ptr<const AnimatorController> controller;
  Animator* animator = nullptr;
  Calls calls;

  void SetUp() override {
    gCalls = &calls;
    controller = AnimatorController::Load("Animators/Face");
    ASSERT_TRUE(controller) << world.Logs().Dump();
    world.StartWithScene("Salon", [&] {
      auto* go = GameObject::Create("Face");
      go->AddComponent<FaceEvents>();
      animator = go->AddComponent<Animator>();
      animator->SetController(controller);
    });
  }
  void TearDown() override { gCalls = nullptr; }
  Calls Take() { return std::exchange(calls, {}); }
  // Steps until the face calls Idol; the calls up to it.
  Calls UntilIdol() {
    Calls seen;
    world.StepUntil(
        [&] {
          for (auto& c : Take()) seen.push_back(c);
          return !seen.empty() && seen.back() == "Idol";
        },
        64 * 5);
    return seen;
  }
};

TEST_F(FaceController, HasTheFaceTriggersAndDrivesFramesOnlyThroughEvents) {
  for (const char* trigger : {"Relaxing", "Surprised", "HairDry", "Happy", "Idol"}) {
    const int p = controller->FindParameter(trigger);
    ASSERT_GE(p, 0) << trigger;
    EXPECT_EQ(controller->Parameters()[static_cast<size_t>(p)].type, AnimatorController::ParameterType::Trigger);
  }
  for (const auto& state : controller->States()) {
    EXPECT_TRUE(state.frames.empty()) << state.name << ": the face shows its frames through events";
    ASSERT_FALSE(state.events.empty()) << state.name;
  }
  EXPECT_EQ(controller->States()[static_cast<size_t>(controller->DefaultState())].name, "Idle");
  for (const char* expression : kExpressions) {
    const int s = controller->FindState(expression);
    ASSERT_GE(s, 0) << expression;
    const auto& last = controller->States()[static_cast<size_t>(s)].events.back();
    EXPECT_EQ(last.function, "Idol") << expression << ": without it the face never returns";
    EXPECT_TRUE(last.argument.IsNone()) << expression;
  }
}

TEST_F(FaceController, IdleBlinksEveryFewSecondsAndEachExpressionReturnsThroughIdol) {
  world.StepSeconds(7.0);
  Calls idle = Take();
  ASSERT_FALSE(idle.empty());
  ASSERT_GE(idle.size(), 2u);
  EXPECT_EQ(Calls(idle.begin(), idle.begin() + 2), (Calls{"Surprised 0", "Blink 0"}))
      << "idle first rests the eyebrows and opens the eyes";
  int blinks = 0;
  for (size_t i = 0; i + 3 < idle.size(); ++i) {
    blinks += Calls(idle.begin() + i, idle.begin() + i + 4) == Calls{"Blink 1", "Blink 2", "Blink 1", "Blink 0"};
  }
  EXPECT_GE(blinks, 2) << "in 7 s";

  for (const char* expression : kExpressions) {
    SCOPED_TRACE(expression);
    animator->SetTrigger(expression);
    const double start = Time::time();
    Calls played = UntilIdol();
    ASSERT_FALSE(played.empty());
    ASSERT_EQ(played.back(), "Idol");
    EXPECT_EQ(animator->CurrentStateName(), expression);
    const double length = Time::time() - start;
    EXPECT_GE(length, 0.8);
    EXPECT_LE(length, 2.5);
    bool closedEyes = false;
    for (size_t i = 0; i + 1 < played.size(); ++i) {
      // Each expression first opens the eyes (Surprised: a frame before it may have hidden them) or
      // rests the eyebrows (the others: a surprise they cut into may have raised them).
      if (i == 0 && (played[i] == "Blink 0" || played[i] == "Surprised 0")) continue;
      EXPECT_EQ(played[i].rfind(std::string(expression) + " ", 0), 0u) << played[i];
      closedEyes = closedEyes || played[i] == std::string(expression) + " 2";
    }
    if (std::string(expression) != "Surprised") { EXPECT_TRUE(closedEyes) << "a blink-like moment on frame 2"; }
    EXPECT_NE(played[played.size() - 2], std::string(expression) + " 2") << "holds an open-eyed frame";

    world.StepSeconds(0.5);
    EXPECT_EQ(animator->CurrentStateName(), expression) << "waits for the Idol trigger";
    animator->SetTrigger("Idol");
    world.Step(2);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(Take(), (Calls{"Surprised 0", "Blink 0"})) << "back to the neutral eyebrows and open-eyed face";
  }
}

TEST_F(FaceController, ExpressionsInterruptEachOtherAndIdolWinsInTheSameFrame) {
  animator->SetTrigger("Happy");
  world.StepSeconds(0.5);  // past Happy's closed-eye frame
  Take();
  animator->SetTrigger("Surprised");
  world.Step(2);
  EXPECT_EQ(animator->CurrentStateName(), "Surprised");
  Calls first = Take();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front(), "Blink 0") << "whites and pupils shown again before the surprised frames";

  // The face sets Idol and, at once, a new expression: idle first, then the expression plays whole.
  animator->SetTrigger("Idol");
  animator->SetTrigger("Relaxing");
  world.Step(3);
  EXPECT_EQ(animator->CurrentStateName(), "Relaxing");
  world.StepSeconds(1.0);
  EXPECT_EQ(animator->CurrentStateName(), "Relaxing") << "no Idol trigger left over to cut it short";

  // Should the Idol trigger never come, the expression still ends.
  UntilIdol();
  world.StepSeconds(1.6);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

}  // namespace
}  // namespace engine
