/*
 * Sends the app to the background and back and follows the popup that covers the loading of an
 * app-open ad. Coming back is ignored while the cooldown runs, offline or under another panel;
 * otherwise the ad is requested first, then the popup grows in and stays until the ad closes, the
 * load fails or five seconds pass. These endings go through HidePopup, which holds the popup for 2
 * s and then shrinks it away. The ad plugin's answers are withheld, silenced or failed so that an
 * ending comes at a chosen moment.
 */
#include "DromelSDK/PanelOpenAds.h"

#include <gmock/gmock.h>

#include "AdPanelsFixture.h"
#include "engine/ui/Slider.h"

namespace {

class PanelOpenAdsTest : public AdPanelsFixture {
 protected:
  static bool ContentShown() { return Popup()->panelContent->activeSelf(); }
  static float Scale() { return Popup()->panelContent->transform()->localScale().x; }
  static float SliderValue() { return Popup()->slider->value(); }
  // The app comes back at `at` seconds of game time.
  void ComeBackAt(double at) {
    // The step is relative to the present, so `at` must lie ahead of Now() and calls must come in
    // rising order.
    world.StepSeconds(at - Now());
    PauseAndResume();
  }
};

TEST_F(PanelOpenAdsTest, NoPopupWhileTheCooldownRunsOfflineOrUnderAnotherPanel) {
  enum class Why { Cooldown, Offline, BreakPanel, FullScreenPanel };
  struct Case {
    const char* name;
    Why why;
    const char* line;  // "" none
  };
  const Case cases[] = {
      {"10 s after an ad, with a cooldown of 30 s", Why::Cooldown, "OnAppStateChanged: Foreground"},
      {"offline", Why::Offline, "OnAppStateChanged: Foreground"},
      {"the break panel is up", Why::BreakPanel, "PanelLoadAds is showing, skip App Open Ad"},
      {"the full-screen panel is up", Why::FullScreenPanel, "FullScreenNativeAd is showing, skip App Open Ad"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshPhone();
    AdManager* ads = Home();
    world.StepSeconds(1);
    if (c.why == Why::Cooldown) ads->UpdateTimeShow();
    if (c.why == Why::Offline) SetOnline(false);
    if (c.why == Why::BreakPanel) BreakPanel().panel->SetActive(true);
    if (c.why == Why::FullScreenPanel) FullScreen().OpenPanelOnly();
    // Ten seconds stay well inside the 30 s cooldown, and the log is cleared after them so that it
    // holds only what coming back wrote.
    world.StepSeconds(10);
    world.Logs().Clear();
    PauseAndResume();
    EXPECT_TRUE(world.Logs().Contains(c.line));
    EXPECT_FALSE(world.Logs().Contains("ShowPopup called"));
    EXPECT_FALSE(ContentShown());
    EXPECT_EQ(LoadCalls("tobrel-app-open"), 0);
  }
}

// The popup waits for the app-open ad the facade loads: it shrinks away 2 s after the ad closes.
TEST_F(PanelOpenAdsTest, AnAppOpenAdLoadedAt1AndClosedAt4LetsThePopupShrinkFrom6) {
  Home(false);
  platform::NativeAdPlugin::WithholdAnswers(true);
  ComeBackAt(0.5);  // the cooldown never ran: no ad shown yet
  EXPECT_EQ(LoadCalls("tobrel-app-open"), 1);
  ASSERT_TRUE(ContentShown());
  world.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(Scale(), 1) << "grown in over 0.2 s";
  // The answer is let through at 1 s, with the popup already fully grown since 0.7 s.
  world.StepSeconds(1 - Now());
  LetNativeAdsAnswer();
  ASSERT_TRUE(world.StepUntil([] { return Face().OpenFullScreenAds() == 1; }, 8));
  EXPECT_EQ(SentEventLines("ad_native_app_open_show").size(), 1u);
  world.StepSeconds(4 - Now());
  ASSERT_TRUE(Face().CloseFullScreenAd());
  world.Step(2);
  EXPECT_TRUE(world.Logs().Contains("Native App Open Ad closed callback"));
  EXPECT_TRUE(world.Logs().Contains("HidePopup called"));
  world.StepSeconds(5.95 - Now());
  EXPECT_FLOAT_EQ(Scale(), 1) << "held for 2 s";
  world.StepSeconds(6.35 - Now());
  EXPECT_FALSE(ContentShown());
  // The popup came up at 0.5 s, so its own five-second wait would have run out at 5.5 s; a single
  // call shows that it did not fire.
  EXPECT_EQ(world.Logs().Count("HidePopup called"), 1) << "the wait ended with the ad";
}

TEST_F(PanelOpenAdsTest, WithoutAnAnswerTheSliderFillsOverFiveSecondsThenThePopupShrinksAway) {
  Home();
  AdsScript::QueueLoad("tobrel-app-open", LoadAnswer::Silent());
  ComeBackAt(1);
  const double shown = Now();
  world.StepSeconds(2.5);
  EXPECT_NEAR(SliderValue(), 0.5f, 0.02f);
  world.StepSeconds(shown + 5 + 1.0 / 64 - Now());
  EXPECT_FLOAT_EQ(SliderValue(), 0) << "the wait is over: reset";
  EXPECT_EQ(world.Logs().Count("HidePopup called"), 1);
  EXPECT_TRUE(ContentShown());
  world.StepSeconds(2.35);
  EXPECT_FALSE(ContentShown());
}

// A facade without an app-open ad fails at once: the popup still shows, after that failure.
TEST_F(PanelOpenAdsTest, TheAdIsAskedForBeforeThePopupShows) {
  Home();
  Facade().tAdAppOpen = nullptr;
  world.Logs().Clear();
  // The failure arrives while the ad is still being requested, so HidePopup runs before ShowPopup;
  // in the other order the popup's wait would end as soon as it began.
  ComeBackAt(1);
  std::vector<std::string> lines;
  for (const auto& e : world.Logs().Entries())
    if (e.text == "HidePopup called" || e.text == "ShowPopup called" || e.text == "LoadNativeAppOpen............")
      lines.push_back(e.text);
  EXPECT_THAT(lines, ::testing::ElementsAre("LoadNativeAppOpen............", "HidePopup called", "ShowPopup called"));
  EXPECT_TRUE(ContentShown());
  EXPECT_TRUE(Popup()->isRunning);
}

TEST_F(PanelOpenAdsTest, AFailedLoadHidesThePopup) {
  Home();
  AdsScript::QueueLoad("tobrel-app-open", LoadAnswer::Failed());
  ComeBackAt(1);
  world.StepSeconds(1);
  EXPECT_EQ(world.Logs().Count("HidePopup called"), 1);
  EXPECT_FALSE(Popup()->isRunning);
  world.StepSeconds(2);
  EXPECT_FALSE(ContentShown());
}

// The delayed shrink's completion would reach the popup after it went: its tween goes with it.
TEST_F(PanelOpenAdsTest, APopupDestroyedDuringItsDelayedShrinkTakesTheTweenAlong) {
  Home();
  AdsScript::QueueLoad("tobrel-app-open", LoadAnswer::Silent());
  ComeBackAt(1);
  Popup()->HidePopup();
  engine::Ref<engine::GameObject> content = Popup()->panelContent;
  // Only the popup component is destroyed; its content lives on, and the 3 s below outlast the 2 s
  // hold and the shrink, whose completion would have deactivated it.
  engine::Destroy(Popup());
  world.Step();
  world.StepSeconds(3);
  EXPECT_TRUE(content->activeSelf()) << "no completion ran";
}

}  // namespace
