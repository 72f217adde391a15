/*
 * Checks the gate that puts a multiplication question in front of an action. A question is built
 * over several frames, so a test requests it, steps the world until the gate is shown, and then
 * answers by a tap, by a direct invoke or by calling Hide. Actions are observed through counters
 * or lists that their callbacks change. Sounds are observed as the change in the number of voices,
 * after the clip table has been cut down to the one clip of interest.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Prefabs/WindowTemplates.h"
#include "WindowsFixture.h"
#include "engine/device/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class ParentalControlTest : public WindowsFixture {
 protected:
  // Shared by all callbacks from Counter(), which capture the fixture. It starts at zero for each
  // test, but a test that loops over cases must reset it itself.
  int runs = 0;
  std::function<void()> Counter() {
    return [this] { ++runs; };
  }
  int SlotCount() const { return static_cast<int>(Gate()->answersTexts.size()); }
  std::string Answer(int slot) const { return Gate()->answersTexts[static_cast<size_t>(slot)]->text; }
  Button* AnswerButton(int slot) const { return Gate()->answersButtons[static_cast<size_t>(slot)].get(); }
  // Takes the slot after the right one and wraps round: with four slots and the right answer in 3,
  // (3 + 1) % 4 gives 0. It needs at least two slots to differ from the right one.
  int WrongSlot() const { return (Gate()->correctAnswerIndex + 1) % SlotCount(); }
  void TapSlot(int slot) { world.Tap(CenterOf(AnswerButton(slot)->gameObject())); }
};

TEST_F(ParentalControlTest, TheQuestionHasFactorsOneToNineAndItsProductExactlyOnceInTheRightSlot) {
  // Indexes 0 and 10 stand just outside the allowed factors 1 to 9. The range assertion comes
  // before the increments, so a bad factor ends the test instead of indexing out of bounds.
  std::vector<int> seenFactors(11, 0);
  for (int seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random::InitState(seed);
    manager->OpenPerentalControlWithAction(Counter());
    int frames = 0;
    // The limit of 60 frames turns a gate that never appears into a failure instead of an endless
    // loop.
    while (!GateShown() && frames < 60) {
      world.Step();
      ++frames;
    }
    ASSERT_TRUE(GateShown());
    EXPECT_GE(frames, 5) << "built one frame apart per step, shown only when complete";

    std::string question = Gate()->drill->text;
    int a = 0, b = 0;
    char tail[8] = {};
    // For "3 x 7 =" this reads 3, 7 and "=", hence three conversions. Since sscanf is lenient
    // about spaces, the text is also rebuilt from the factors and compared exactly.
    ASSERT_EQ(std::sscanf(question.c_str(), "%d x %d %7s", &a, &b, tail), 3) << question;
    EXPECT_STREQ(tail, "=");
    EXPECT_EQ(question, std::to_string(a) + " x " + std::to_string(b) + " =");
    ASSERT_TRUE(a >= 1 && a <= 9 && b >= 1 && b <= 9) << question;
    ++seenFactors[static_cast<size_t>(a)];
    ++seenFactors[static_cast<size_t>(b)];

    int correct = Gate()->correctAnswerIndex;
    ASSERT_TRUE(correct >= 0 && correct <= 3);
    EXPECT_EQ(Answer(correct), std::to_string(a * b));
    for (int slot = 0; slot < SlotCount(); ++slot) {
      if (slot == correct) continue;
      int wrong = std::stoi(Answer(slot));
      EXPECT_NE(wrong, a * b) << "slot " << slot;
      // Wrong answers may equal one another; only a match with the product is ruled out.
      EXPECT_TRUE(wrong >= 0 && wrong <= 99) << wrong;
      EXPECT_EQ(AnswerButton(slot)->onClick.ListenerCount(), 0) << "only the right slot runs the action";
    }
    EXPECT_EQ(AnswerButton(correct)->onClick.ListenerCount(), 1);
    // Hiding with the right index closes the gate without pressing the button, so the action must
    // stay unrun; the count after the loop relies on this.
    Gate()->Hide(correct);
  }
  EXPECT_EQ(seenFactors[0] + seenFactors[10], 0);
  for (int f = 1; f <= 9; ++f) EXPECT_GT(seenFactors[static_cast<size_t>(f)], 0) << "factor " << f << " never drawn";
  EXPECT_EQ(runs, 0) << "Hide alone runs no action";
}

TEST_F(ParentalControlTest, PressingAnAnswerHidesTheGateAndOnlyTheRightOneRunsTheActionOnce) {
  struct Case {
    const char* name;
    bool right;
    int runs;
    int hideSounds;
  };
  const Case cases[] = {{"right answer", true, 1, 0}, {"wrong answer", false, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    runs = 0;
    manager->OpenPerentalControlWithAction(Counter());
    ASSERT_TRUE(StepUntilGateShown());
    // A pop-up voice ending between the two counts would distort the difference, so it has to
    // finish before the baseline is taken.
    world.Step(40);  // the pop-up sound is over
    KeepOnlyClips({WindowTemplates::kHideSound});
    int slot = c.right ? Gate()->correctAnswerIndex : WrongSlot();
    int before = Voices();
    TapSlot(slot);
    EXPECT_FALSE(GateShown());
    EXPECT_EQ(runs, c.runs);
    EXPECT_EQ(Voices() - before, c.hideSounds);
    EXPECT_EQ(AnswerButton(Gate()->correctAnswerIndex)->onClick.ListenerCount(), 0) << "Hide removed the action";
    // The extra frames would reveal an action that runs late or a second time.
    world.Step(40);
    EXPECT_EQ(runs, c.runs);
    OneShotSound::instance->Start();  // the whole clip table back for the next case
  }
}

TEST_F(ParentalControlTest, TheRightAnswerOpensTheGuardedWindowAndTheRequestPlaysThePopUpSound) {
  KeepOnlyClips({WindowTemplates::kPopUpSound});
  int before = Voices();
  // The sound is counted before any step, so it must start with the request itself and not when
  // the gate appears.
  manager->OpenWindowWithPerentalControl("ForParents");
  EXPECT_EQ(Voices() - before, 1);
  ASSERT_TRUE(StepUntilGateShown());
  EXPECT_EQ(ChildOfManager("ForParents"), nullptr) << "nothing opens before the answer";
  TapSlot(Gate()->correctAnswerIndex);
  EXPECT_NE(ChildOfManager("ForParents"), nullptr);

  manager->OpenWindowWithPerentalControl("RateUs");
  ASSERT_TRUE(StepUntilGateShown());
  TapSlot(WrongSlot());
  EXPECT_EQ(ChildOfManager("RateUs"), nullptr);
}

TEST_F(ParentalControlTest, ANewRequestAbandonsTheQuestionInProgressSoItsActionCanNeverRun) {
  // After how many frames of the first question the second request comes; -1: once it is shown.
  for (int framesIn : {0, 1, 2, 3, 4, -1}) {
    SCOPED_TRACE("second request after " + std::to_string(framesIn) + " frames");
    std::vector<std::string> ran;
    manager->OpenPerentalControlWithAction([&] { ran.push_back("first"); });
    if (framesIn < 0)
      ASSERT_TRUE(StepUntilGateShown());
    else
      world.Step(framesIn);
    manager->OpenPerentalControlWithAction([&] { ran.push_back("second"); });
    if (framesIn < 0) { EXPECT_FALSE(GateShown()) << "the abandoned question is not left answerable"; }
    ASSERT_TRUE(StepUntilGateShown());
    // The two questions may place their right answers in different slots. Summing over all slots
    // exposes a listener left behind by the first question wherever it sits.
    int listeners = 0;
    for (int slot = 0; slot < SlotCount(); ++slot) listeners += AnswerButton(slot)->onClick.ListenerCount();
    EXPECT_EQ(listeners, 1);
    TapSlot(Gate()->correctAnswerIndex);
    world.Step(10);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
  }
}

TEST_F(ParentalControlTest, TheGateStartsHiddenWithEveryAnswerButtonBoundToHideWithItsSlot) {
  EXPECT_FALSE(GateShown());
  ASSERT_GE(SlotCount(), 4);
  ASSERT_EQ(Gate()->answersButtons.size(), Gate()->answersTexts.size());
  // Each button's bound call hides the gate as its own slot: taken for the right one, no hide sound.
  KeepOnlyClips({WindowTemplates::kHideSound});
  for (int slot = 0; slot < SlotCount(); ++slot) {
    SCOPED_TRACE(slot);
    // Persistent calls are counted apart from the listeners added at run time: a wrong slot has
    // one of the former and none of the latter.
    EXPECT_EQ(AnswerButton(slot)->onClick.GetPersistentEventCount(), 1);
    manager->OpenPerentalControlWithAction(Counter());
    ASSERT_TRUE(StepUntilGateShown());
    // Overwriting the index makes this slot count as right, so silence proves the button passes
    // its own number: if button 2 passed 1, the hide sound would play. The action remains on the
    // slot drawn earlier, so runs is not checked here.
    Gate()->correctAnswerIndex = slot;
    int before = Voices();
    AnswerButton(slot)->onClick.Invoke();
    EXPECT_FALSE(GateShown());
    EXPECT_EQ(Voices() - before, 0);
  }
}

}  // namespace
