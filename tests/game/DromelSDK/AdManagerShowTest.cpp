// The show policy: which requests are served and by which ad, the cooldown, the pending reward
// and its backup, banners beside the native banner, and a full-screen ad that fails to open.
#include <gmock/gmock.h>

#include "AdManagerFixture.h"
#include "platform/android/AndroidScript.h"
#include "DromelSDK/GameConfig.h"
#include "engine/core/EngineCore.h"
#include "platform/DeviceProfile.h"

namespace {

using platform::ads::ShowAnswer;

class AdManagerShowTest : public AdManagerFixture {
 protected:
  // Real time moves the wall clock without a frame: the cooldown is read at the call.
  void Advance(double seconds) { world.Core().Clock().AdvanceRealTime(static_cast<int64_t>(seconds * 1e9)); }
};

TEST_F(AdManagerShowTest, TheCooldownRefusesAtExactlyItsLengthAndFollowsTheWallClockBack) {
  AdManager* ads = Started({Unit("inter", AdType::Interstitial, "u/inter")});
  ASSERT_TRUE(StepUntilReady(ads, AdType::Interstitial));
  ads->ShowAd(AdType::Interstitial, "snapshot");
  EXPECT_EQ(Calls("InterstitialAd.Show"), 1) << "the first request of the run must pass";

  struct Step {
    double jumpSeconds;  // the device's clock set by hand
    double realSeconds;
    bool served;
  };
  const struct {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"exactly 30 s, then a moment later", {{0, 30, false}, {0, 0.001, true}}},
      {"clock set back an hour", {{-3600, 31, false}, {0, 3598, false}, {0, 2, true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(StepUntilReady(ads, AdType::Interstitial));  // the closed one was reloaded
    ads->UpdateTimeShow();
    for (const Step& s : c.steps) {
      engine::WallClock::Jump(s.jumpSeconds);
      Advance(s.realSeconds);
      const int shows = Calls("InterstitialAd.Show");
      world.Logs().Clear();
      ads->ShowAd(AdType::Interstitial, "snapshot");
      EXPECT_EQ(Calls("InterstitialAd.Show") - shows, s.served ? 1 : 0) << s.realSeconds;
      EXPECT_EQ(world.Logs().Count("[AdManager] Interstitial cooldown not passed."), s.served ? 0 : 1);
    }
    world.Step(3);  // the ad closes (and restarts the cooldown)
  }
  // Any close restarts it, a banner's too.
  ASSERT_TRUE(StepUntilReady(ads, AdType::Interstitial));
  Advance(31);
  ads->TriggerAdClosed(AdType::Banner);
  ads->ShowAd(AdType::Interstitial, "snapshot");
  EXPECT_TRUE(world.Logs().Contains("[AdManager] Interstitial cooldown not passed."));
}

TEST_F(AdManagerShowTest, TheLowerPriorityIsShownAndEqualPrioritiesGoByListOrder) {
  const struct {
    int first, second;
    const char* shown;
  } cases[] = {{1, 0, "second"}, {0, 1, "first"}, {0, 0, "first"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    FreshPhone();
    // The unit tried first outlasts its wait, so the other one loads too before it answers.
    const bool firstTriedFirst = c.first <= c.second;
    AdsScript::QueueLoad(firstTriedFirst ? "u/first" : "u/second", LoadAnswer::Filled(11));
    AdManager* ads = Started({Unit("first", AdType::Interstitial, "u/first", c.first),
                              Unit("second", AdType::Interstitial, "u/second", c.second)});
    world.StepSeconds(12);
    ASSERT_EQ(Calls("InterstitialAd.Load"), 2);
    ads->ShowAd(AdType::Interstitial, "backhome");
    EXPECT_EQ(Calls(std::string("InterstitialAd.Show u/") + c.shown), 1);
    world.Step();
    EXPECT_EQ(SentEventLines("ad_show"),
              std::vector<std::string>{std::string("ad_show ad_type=Interstitial, ad_name=") + c.shown +
                                       ", position=backhome"});
  }
}

TEST_F(AdManagerShowTest, ARewardedRequestServedByAnInterstitialPaysWhenItCloses) {
  platform::DeviceProfile::Set({{"ads", {{"closeAfterSeconds", -1}}}});
  AdManager* ads = Started({Unit("inter", AdType::Interstitial, "u/inter")});
  ASSERT_TRUE(StepUntilReady(ads, AdType::Rewarded));
  int paid = 0;
  ads->ShowReward([&] { ++paid; }, "premium");
  world.Step(2);
  EXPECT_EQ(Calls("InterstitialAd.Show u/inter"), 1);
  EXPECT_EQ(paid, 0) << "paid before the ad closed";
  ASSERT_TRUE(Face().CloseFullScreenAd());
  world.Step(2);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(SentEventLines("ad_show"),
            std::vector<std::string>{"ad_show ad_type=Interstitial, ad_name=inter, position=premium"});
  EXPECT_EQ(SentEventLines("ad_rewarded_backup"),
            std::vector<std::string>{"ad_rewarded_backup ad_type=Interstitial, position=premium"});
}

TEST_F(AdManagerShowTest, ARewardedAdClosedBeforeItsRewardLeavesItForTheNextInterstitialClose) {
  AdManager* ads =
      Started({Unit("rewarded", AdType::Rewarded, "u/rewarded"), Unit("inter", AdType::Interstitial, "u/inter")});
  ASSERT_TRUE(
      world.StepUntil([&] { return Calls("InterstitialAd.Load") && ads->IsAdReady(AdType::Interstitial); }, 128));
  ASSERT_TRUE(StepUntilReady(ads, AdType::Rewarded));
  AdsScript::QueueShow("u/rewarded", ShowAnswer{.earnReward = false});
  int paid = 0;
  ads->ShowReward([&] { ++paid; }, "premium");
  world.Step(3);
  EXPECT_EQ(Calls("RewardedAd.Closed u/rewarded"), 1);
  EXPECT_EQ(paid, 0);
  // Still pending: an interstitial passes the cooldown the rewarded ad started, and pays on its close.
  ads->ShowAd(AdType::Interstitial, "snapshot");
  world.Step(3);
  EXPECT_EQ(Calls("InterstitialAd.Show u/inter"), 1);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(SentEventLines("ad_rewarded_backup"),
            std::vector<std::string>{"ad_rewarded_backup ad_type=Interstitial, position=snapshot"});
}

TEST_F(AdManagerShowTest, RewardedRequestsGoToTheNativeInterstitialFirstAndDropTheRewardWhenNothingIsReady) {
  AdManager* ads = Started({Unit("rewarded", AdType::Rewarded, "u/rewarded")});
  ASSERT_TRUE(StepUntilReady(ads, AdType::Rewarded));
  LetNativeAdsAnswer();
  ASSERT_TRUE(world.StepUntil([] { return Facade().IsInterstitialReady(); }, 64));
  ads->ShowReward([] {}, "premium");
  EXPECT_EQ(platform::AndroidScript::CountCalls("showAd"), 1) << "the native interstitial serves it";
  EXPECT_EQ(Calls("RewardedAd.Show"), 0);

  // Nothing at all is ready (the rewarded unit's next load does not answer): the reward goes.
  FreshPhone();
  AdsScript::QueueLoad("u/rewarded", LoadAnswer::Silent());
  ads = Started({Unit("rewarded", AdType::Rewarded, "u/rewarded")});
  bool paid = false;
  ads->ShowReward([&] { paid = true; }, "premium");
  EXPECT_FALSE(ads->OnUserEarnedReward);
  world.Step();
  EXPECT_EQ(SentEventLines("ad_show_failed"),
            std::vector<std::string>{"ad_show_failed ad_type=Rewarded, position=premium"});
  EXPECT_TRUE(SentEventLines("ad_show").empty());
  EXPECT_FALSE(paid);
}

TEST_F(AdManagerShowTest, BannerRequestsGoToTheSdkOnlyWhenTheNativeBannerFailed) {
  // A failed native banner asks for the SDK's banner itself ("position" empty) before the screen
  // does; a banner unit counts as loaded from the start of its load.
  const struct {
    bool nativeFailed;
    bool bannerLoaded;
    const char* facadeEvent;  // "" for none
    int shows;
    int loads;
    const char* event;  // "" for none
  } cases[] = {
      {false, true, "", 0, 0, ""},
      {true, true, "ad_show ad_type=Banner, ad_name=banner, position=", 1, 0,
       "ad_show ad_type=Banner, ad_name=banner, position=home"},
      {true, false, "ad_show_failed ad_type=Banner, position=", 1, 0,
       "ad_show ad_type=Banner, ad_name=banner, position=home"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    FreshPhone();
    AdManager* ads = Started({Unit("banner", AdType::Banner, "u/banner")});
    if (c.bannerLoaded) {
      ads->LoadAdSequentially(AdType::Banner);
      ASSERT_TRUE(StepUntilReady(ads, AdType::Banner));
    }
    const int loadsBefore = Calls("BannerView.LoadAd");
    if (c.nativeFailed) FailNativeBanner();
    world.Step();
    EXPECT_EQ(SentEventLines(c.bannerLoaded ? "ad_show" : "ad_show_failed"),
              *c.facadeEvent ? std::vector<std::string>{c.facadeEvent} : std::vector<std::string>{});
    EXPECT_EQ(Calls("BannerView.LoadAd") - loadsBefore, c.nativeFailed && !c.bannerLoaded ? 1 : 0);
    const int shows = Calls("BannerView.Show");
    const int loads = Calls("BannerView.LoadAd");
    const size_t sent = platform::firebase::AnalyticsScript::Events().size();
    ads->ShowAd(AdType::Banner, "home");
    world.Step();
    EXPECT_EQ(Calls("BannerView.Show") - shows, c.shows);
    EXPECT_EQ(Calls("BannerView.LoadAd") - loads, c.loads);
    const auto& events = platform::firebase::AnalyticsScript::Events();
    std::vector<std::string> after;
    for (size_t i = sent; i < events.size(); ++i) after.push_back(EventLine(events[i]));
    EXPECT_EQ(after, *c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
  }
}

// Mended: an ad that fails to open raises no close, which was the only way its type got loaded
// again; a rewarded type would have stayed unready for the rest of the run.
TEST_F(AdManagerShowTest, AFullScreenAdThatFailsToOpenIsLoadedAgainAndPaysNothing) {
  AdManager* ads = Started({Unit("rewarded", AdType::Rewarded, "u/rewarded")});
  ASSERT_TRUE(StepUntilReady(ads, AdType::Rewarded));
  ShowAnswer broken;
  broken.failToOpen = true;
  broken.errorMessage = "The ad could not be shown.";
  AdsScript::QueueShow("u/rewarded", broken);
  int paid = 0;
  ads->ShowReward([&] { ++paid; }, "premium");
  world.Step(2);
  EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning,
                                    "[AdManager] rewarded failed to open: The ad could not be shown."));
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(Calls("RewardedAd.Load u/rewarded"), 2);
  ASSERT_TRUE(StepUntilReady(ads, AdType::Rewarded, 64 * 2)) << "the type stayed unready";
  EXPECT_TRUE(SentEventLines("ad_rewarded_backup").empty());

  ads->ShowReward([&] { ++paid; }, "premium");
  world.Step(3);
  EXPECT_EQ(paid, 1);
}

}  // namespace
