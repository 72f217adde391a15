/*
 * Runs a CountdownTimer on a panel built in code and reads its label and close button after each
 * whole second. Make leaves the panel inactive with the timer's length and objects filled in, so a
 * test starts the count by activating it. Seen gives the label's text, or "(hidden)" once its
 * object is off.
 */
#include "DromelSDK/CountdownTimer.h"

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/GameWorld.h"
#include "platform/testing/StandInWorld.h"

using ::testing::ElementsAre;

namespace {

// A countdown of 2.5 s on a 1/64 s step: its text and close button, by the real second.
class CountdownTimerTest : public ::testing::Test {
 protected:
  void Make(float seconds) {
    world.StartWithScene("Main", [&] {
      engine::GameObject* panel = engine::ui::CreateUIObject("Panel");
      // Inactive before the component is added, so that the timer is first enabled with its fields
      // already set.
      panel->SetActive(false);
      text = engine::ui::CreateUIObject("CountdownText", panel->transform())->AddComponent<engine::Text>();
      close = engine::ui::CreateUIObject("CloseButton", panel->transform());
      timer = panel->AddComponent<CountdownTimer>();
      timer->countdownTime = seconds;
      timer->countdownText = text.get();
      timer->btnClose = close.get();
    });
  }
  std::string Seen() const { return text->gameObject()->activeSelf() ? text->text : "(hidden)"; }

  platform::StandInWorld world{GameWorldOptions({.stepNs = 15'625'000})};
  engine::Ref<CountdownTimer> timer;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::GameObject> close;
};

// Real seconds: the count goes on with the game's time held.
TEST_F(CountdownTimerTest, TwoAndAHalfSecondsCountThreeTwoOneThenTheCloseButtonAtThree) {
  Make(2.5f);
  engine::Time::SetTimeScale(0);
  timer->gameObject()->SetActive(true);
  // Read before any step: 2.5 is rounded up, so the label opens at 3.
  std::vector<std::string> seen{Seen()};
  EXPECT_FALSE(close->activeSelf());
  for (int second = 1; second <= 3; ++second) {
    world.StepSeconds(1);
    seen.push_back(Seen());
    EXPECT_EQ(close->activeSelf(), second == 3) << second;
  }
  EXPECT_THAT(seen, ElementsAre("Skip Ad in 3", "Skip Ad in 2", "Skip Ad in 1", "(hidden)"));
  // The hidden label still holds "0", which is why Seen looks at the object's active flag first.
  EXPECT_EQ(text->text, "0");
  EXPECT_TRUE(world.Logs().Contains("Countdown Finished!"));

  // Enabled again, it starts over.
  timer->gameObject()->SetActive(false);
  timer->gameObject()->SetActive(true);
  EXPECT_FALSE(close->activeSelf());
  EXPECT_EQ(Seen(), "Skip Ad in 3");
}

}  // namespace
