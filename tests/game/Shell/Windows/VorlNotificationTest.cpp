/*
 * Follows the toast through its timeline: it scales in, stays until 3 s after the notice, scales
 * out for half a second and then deactivates. The toast is one lasting object that is switched on
 * and off, so a new notice has to take over whatever the previous showing left running. StepTo
 * moves the world to moments counted from the start of the test, and the checks sit just before
 * and just after each change.
 */
#include <gtest/gtest.h>

#include "Prefabs/WindowTemplates.h"
#include "Scripts/Shell/Windows/VorlNotification.h"
#include "WindowsFixture.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class VorlNotificationTest : public WindowsFixture {
 protected:
  GameObject* Toast() const { return manager->notification.get(); }
  VorlNotification* Component() const { return Toast()->GetComponent<VorlNotification>(); }
  float PanelScale() const { return Component()->window->transform()->localScale().x; }
  // Frames stepped from now; the world's step is 1/60 s.
  void StepTo(double seconds) {
    // Rounds to the nearest frame and steps only the difference: StepTo(0.1) runs 6 frames, and
    // StepTo(0.7) after it runs 36 more to reach frame 42. Times are absolute, so they must not go
    // backwards within a test.
    int target = static_cast<int>(seconds * 60 + 0.5);
    world.Step(target - stepped);
    stepped = target;
  }
  int stepped = 0;
};

TEST_F(VorlNotificationTest, TheToastStartsInactiveOpensWithItsTextAndClosesThreeSecondsLater) {
  EXPECT_FALSE(Toast()->activeSelf());
  EXPECT_FALSE(Component()->isStart);
  EXPECT_EQ(Component()->startScale, Vector3(0, 0, 0));

  manager->OpenNotification("Reward not available. Please try again!");
  EXPECT_TRUE(Toast()->activeSelf());
  EXPECT_EQ(Component()->massage->text, "Reward not available. Please try again!");
  StepTo(0.1);
  EXPECT_TRUE(Component()->isStart);
  EXPECT_EQ(Component()->startScale, Vector3(1, 1, 1)) << "the panel's scale as laid out";
  EXPECT_LT(PanelScale(), 1.f) << "opening from zero";
  StepTo(0.7);
  EXPECT_NEAR(PanelScale(), 1.f, 1e-4);
  StepTo(2.95);
  EXPECT_TRUE(Toast()->activeSelf());
  EXPECT_NEAR(PanelScale(), 1.f, 1e-4) << "not closing before 3 s";
  // Closing began at 3 s and lasts to about 3.5 s, so at 3.45 s the toast is small but still
  // active.
  StepTo(3.45);
  EXPECT_TRUE(Toast()->activeSelf());
  EXPECT_LT(PanelScale(), 0.9f) << "closing";
  StepTo(3.6);
  EXPECT_FALSE(Toast()->activeSelf());
}

TEST_F(VorlNotificationTest, ASecondNoticeRestartsTheOpeningAndIsNotClosedByTheFirstShowingsPendingClose) {
  manager->OpenNotification("first");
  StepTo(2.0);
  manager->OpenNotification("second");
  EXPECT_EQ(Component()->massage->text, "second");
  // Exactly zero, as no frame has run since the second notice.
  EXPECT_EQ(PanelScale(), 0.f) << "the opening starts again";
  StepTo(2.1);
  EXPECT_GT(PanelScale(), 0.f);
  StepTo(3.8);  // past the first showing's close and its 0.5 s scale-out
  EXPECT_TRUE(Toast()->activeSelf());
  EXPECT_NEAR(PanelScale(), 1.f, 1e-4);
  // The second notice came at 2.0 s, so its close is due at 5.0 s and its scale-out ends near 5.5
  // s; 4.95 and 5.6 lie on either side.
  StepTo(4.95);
  EXPECT_TRUE(Toast()->activeSelf());
  StepTo(5.6);
  EXPECT_FALSE(Toast()->activeSelf());
}

TEST_F(VorlNotificationTest, ANoticeDuringTheScaleOutOpensAgainAndStaysItsFullTime) {
  manager->OpenNotification("first");
  StepTo(3.4);
  ASSERT_LT(PanelScale(), 0.9f) << "scaling out";
  manager->OpenNotification("second");
  StepTo(4.0);
  EXPECT_TRUE(Toast()->activeSelf()) << "the stopped scale-out does not deactivate it";
  EXPECT_NEAR(PanelScale(), 1.f, 1e-4);
  // Counted from the second notice at 3.4 s, the close falls at 6.4 s and the toast is gone by
  // about 6.9 s.
  StepTo(6.3);
  EXPECT_TRUE(Toast()->activeSelf());
  StepTo(7.0);
  EXPECT_FALSE(Toast()->activeSelf());
}

TEST_F(VorlNotificationTest, EachNoticePlaysThePopUpSound) {
  // With the other clips removed, a rise in the voice count can only come from the pop-up sound.
  // No frame runs between the notices, so two voices mean that neither call was swallowed.
  KeepOnlyClips({WindowTemplates::kPopUpSound});
  int before = Voices();
  manager->OpenNotification("one");
  manager->OpenNotification("two");
  EXPECT_EQ(Voices() - before, 2);
}

}  // namespace
