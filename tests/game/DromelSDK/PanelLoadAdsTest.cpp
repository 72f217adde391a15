/*
 * Drives the break panel from opening to closing: it opens only when the cooldown has passed and
 * an interstitial is ready, asks for a medium rectangle and an interstitial, counts its close
 * button down and restarts the cooldown when closed. The first test lets a native interstitial
 * play; the others call Home(true, false) and list the ready types in the ad manager's test seam,
 * which also records the requests. The tests step the world's time themselves, so the button's
 * text can be read tick by tick.
 */
#include "DromelSDK/PanelLoadAds.h"

#include <gmock/gmock.h>

#include "AdPanelsFixture.h"

using ::testing::ElementsAre;

namespace {

class PanelLoadAdsTest : public AdPanelsFixture {
 protected:
  static std::string Shown() { return BreakPanel().txtCountDown->text; }
  static bool Clickable() { return BreakPanel().btnCountDown->interactable; }
};

// The native interstitial is shown in the panel; once it has closed the close button counts the
// seconds down by the panel's own tick and can be pressed only at "Close".
TEST_F(PanelLoadAdsTest, AfterTheInterstitialTheCloseButtonCountsDownToClose) {
  Home();
  ASSERT_TRUE(world.StepUntil([] { return Facade().IsInterstitialReady(); }, 128));
  world.Logs().Clear();
  BreakPanel().ShowPanel();
  EXPECT_TRUE(BreakPanel().IsPanelActive());
  EXPECT_EQ(SentEventLines("ad_native_inter_show").size(), 1u);
  ASSERT_TRUE(world.StepUntil([] { return Shown() == "5"; }, 16)) << "the player closed the interstitial";
  EXPECT_TRUE(world.Logs().Contains("ShowPanel Load Ads - OnComplete Interstitial"));
  EXPECT_FALSE(Clickable());
  EXPECT_TRUE(world.Logs().Contains("Show MREC Native............")) << "a medium rectangle is asked for";

  // The list starts with the text seen before any step, so six steps give seven entries; the first
  // tick still shows "5" and the sixth turns it to "Close".
  std::vector<std::string> ticks{Shown()};
  for (int i = 0; i < 6; ++i) {
    world.StepSeconds(1);  // one tick each
    ticks.push_back(Shown());
    EXPECT_EQ(Clickable(), ticks.back() == "Close") << ticks.back();
  }
  EXPECT_THAT(ticks, ElementsAre("5", "5", "4", "3", "2", "1", "Close"));
}

TEST_F(PanelLoadAdsTest, OpensOnlyWithTheCooldownPassedAndAnInterstitialReady) {
  struct Case {
    const char* name;
    bool cooldownPassed, ready;
  };
  for (const Case& c :
       {Case{"both", true, true}, Case{"inside the cooldown", false, true}, Case{"nothing ready", true, false}}) {
    SCOPED_TRACE(c.name);
    FreshPhone();
    AdManager* ads = Home(true, false);
    AdManager::TestSeam& seam = AdManager::InstallTestSeam();
    if (c.ready) seam.ready = {AdType::Interstitial};
    // UpdateTimeShow starts the cooldown anew, so this case has a ready interstitial and is still
    // refused.
    if (!c.cooldownPassed) ads->UpdateTimeShow();
    world.Logs().Clear();
    BreakPanel().ShowPanel();
    EXPECT_TRUE(world.Logs().Contains("ShowPanel Load Ads"));
    EXPECT_EQ(BreakPanel().IsPanelActive(), c.cooldownPassed && c.ready);
    EXPECT_EQ(seam.requests.size(), c.cooldownPassed && c.ready ? 2u : 0u) << "the medium rectangle, the interstitial";
  }
}

TEST_F(PanelLoadAdsTest, ASecondRequestRestartsTheCountdownAtItsCompletion) {
  Home(true, false);
  AdManager::TestSeam& seam = AdManager::InstallTestSeam();
  seam.ready = {AdType::Interstitial};  // an SDK interstitial: the native one is not loaded
  BreakPanel().ShowPanel();
  world.StepSeconds(2.5);
  // Ticks at 1 s and 2 s give "5" and "4", so at 2.5 s the countdown is under way and a return to
  // "5" can only come from the second request.
  ASSERT_EQ(Shown(), "4");
  BreakPanel().ShowPanel();
  EXPECT_EQ(Shown(), "5");
  EXPECT_EQ(BreakPanel().TimeRemain, 5);
  std::vector<std::string> requests;
  for (const auto& r : seam.requests)
    requests.push_back(std::string(AdUnitConfig::AdTypeName(r.type)) + " " + r.position);
  EXPECT_THAT(requests, ElementsAre("MREC ", "Interstitial loadads", "MREC ", "Interstitial loadads"))
      << "each completes at once, then goes to the ad manager";
}

// The close button restarts the cooldown whether or not an interstitial was shown through it.
TEST_F(PanelLoadAdsTest, TheCloseButtonHidesThePanelAndTheMrecAndRestartsTheCooldown) {
  AdManager* ads = Home(true, false);
  AdManager::TestSeam& seam = AdManager::InstallTestSeam();
  seam.ready = {AdType::Interstitial};
  BreakPanel().ShowPanel();
  world.StepSeconds(7);
  ASSERT_TRUE(Clickable());
  // The cooldown is still passed just before the tap, so its restart below is the button's work.
  ASSERT_TRUE(ads->IsDurationInterstitialPass()) << "the seam showed nothing";
  world.Tap(CenterOf(BreakPanel().btnCountDown->gameObject()));
  EXPECT_FALSE(BreakPanel().IsPanelActive());
  EXPECT_FALSE(ads->IsDurationInterstitialPass());
  EXPECT_TRUE(world.Logs().Contains("Request HideMREC Native............"));
}

}  // namespace
