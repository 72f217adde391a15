/*
 * Plays level sessions against a hand-moved real-time clock and checks how load, play and ad time
 * are booked. A session runs from LoadLevel through StartLevel to EndLevel, which returns the
 * result and also raises OnLevelEnded; ad openings and closings between them are counted per type
 * and taken off the gross play time. The tests set the clock with At before each call, so every
 * duration is a plain difference of two chosen seconds. The last test feeds the same tracker
 * through bound ad objects.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DromelSDK/Monet/AdMobAutoTracker.h"
#include "DromelSDK/Monet/LevelSessionTracker.h"
#include "engine/core/EngineCore.h"
#include "engine/core/MainThread.h"
#include "engine/testing/TestWorld.h"
#include "platform/ads/AdsScript.h"
#include "game/GameWorld.h"

namespace {

using AdType = LevelSessionTracker::AdType;

class LevelSessionTrackerTest : public ::testing::Test {
 public:
  void SetUp() override {
    world.StartWithScene("Main", [] {});
    tracker = LevelSessionTracker::Instance();
    ASSERT_NE(tracker, nullptr);
    tracker->OnLevelEnded.Add([this](const LevelSessionTracker::LevelSessionResult& r) {
      ++raised;
      last = r;
    });
  }
  // Moves the real-time clock to an absolute second, without a frame.
  void At(double seconds) {
    auto& core = world.Core();
    core.Clock().AdvanceRealTime(static_cast<int64_t>(std::llround(seconds * 1e9)) - core.Clock().RealNs());
  }
  static void ExpectAds(const LevelSessionTracker::LevelSessionResult& r,
                        std::vector<std::pair<int, double>> expected) {
    const char* names[] = {"Interstitial", "Rewarded", "RewardedInterstitial", "AppOpen", "NativeOverlay"};
    // Stops before the loop indexes the list. The five types are expected in this fixed order,
    // also those with no ads.
    ASSERT_EQ(r.ads.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
      SCOPED_TRACE(names[i]);
      EXPECT_EQ(r.ads[i].type, names[i]);
      EXPECT_EQ(r.ads[i].count, expected[i].first);
      EXPECT_DOUBLE_EQ(r.ads[i].seconds, expected[i].second);
    }
  }
  // These two are declared before world and so destroyed after it; the handler added in SetUp
  // writes to them through this.
  int raised = 0;
  LevelSessionTracker::LevelSessionResult last;
  engine::TestWorld world{GameWorldOptions()};
  LevelSessionTracker* tracker = nullptr;
};

TEST_F(LevelSessionTrackerTest, MadeOnceAsAPersistentObject) {
  EXPECT_EQ(tracker->gameObject()->name, "[LevelSessionTracker]");
  // Belonging to the persistent scene is what lets the tracker outlive a change of level.
  EXPECT_EQ(engine::EngineCore::Get().SceneOf(tracker->gameObject()), engine::EngineCore::Get().Scenes().Persistent());
  EXPECT_EQ(LevelSessionTracker::Instance(), tracker);
  // A second tracker placed by hand removes itself.
  auto* extra = engine::GameObject::Create("Extra")->AddComponent<LevelSessionTracker>();
  // The reference turns empty once the component is destroyed, whereas the raw pointer would be
  // left dangling and could not be tested.
  engine::Ref<LevelSessionTracker> extraRef = extra;
  world.Step();
  EXPECT_FALSE(extraRef);
  EXPECT_EQ(LevelSessionTracker::Instance(), tracker);
}

TEST_F(LevelSessionTrackerTest, SessionWithOneInterstitial) {
  At(10.0);
  tracker->LoadLevel("#2");
  At(12.5);
  tracker->StartLevel();
  At(20.0);
  tracker->OnAdOpened(AdType::Interstitial);
  At(35.25);
  tracker->OnAdClosed(AdType::Interstitial);
  At(70.0);
  auto r = tracker->EndLevel();
  EXPECT_EQ(r.levelId, "#2");
  // Load is 12.5 - 10 = 2.5 s, gross play 70 - 12.5 = 57.5 s, the ad 35.25 - 20 = 15.25 s, and net
  // play 57.5 - 15.25 = 42.25 s.
  EXPECT_DOUBLE_EQ(r.loadSeconds, 2.5);
  EXPECT_DOUBLE_EQ(r.playSecondsGross, 57.5);
  EXPECT_DOUBLE_EQ(r.adSecondsTotal, 15.25);
  EXPECT_DOUBLE_EQ(r.playSecondsNet, 42.25);
  EXPECT_EQ(r.adTotalCount, 1);
  ExpectAds(r, {{1, 15.25}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
  EXPECT_DOUBLE_EQ(*r.startedAtRealtime, 12.5);
  EXPECT_DOUBLE_EQ(*r.endedAtRealtime, 70.0);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(last.levelId, "#2");
  EXPECT_TRUE(world.Logs().Contains("[LevelSessionTracker] Result\n{\n  \"levelId\": \"#2\""));
  // Ended sessions start afresh.
  auto next = tracker->EndLevel();
  EXPECT_EQ(next.levelId, "");
  EXPECT_EQ(next.adTotalCount, 0);
}

TEST_F(LevelSessionTrackerTest, AdNotificationsOutOfOrder) {
  struct Case {
    const char* name;
    std::function<void(LevelSessionTrackerTest&)> script;  // load at 1 s, play from 2 s, end at 100 s
    std::vector<std::pair<int, double>> ads;
    double total;
  };
  const Case cases[] = {
      {"opened before play, closed after: nothing",
       [](LevelSessionTrackerTest& t) {
         t.At(1.5);
         // The ad opens before play has begun, so it is not booked, and the later close finds
         // nothing open. Net play stays at the full 98 s.
         t.tracker->OnAdOpened(AdType::Rewarded);
         t.At(2.0);
         t.tracker->StartLevel();
         t.At(5.0);
         t.tracker->OnAdClosed(AdType::Rewarded);
       },
       {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
       0},
      {"still open at the end: closed then",
       [](LevelSessionTrackerTest& t) {
         t.At(2.0);
         t.tracker->StartLevel();
         t.At(90.0);
         // No close follows, so EndLevel books the ad from 90 to 100 s as 10 s.
         t.tracker->OnAdOpened(AdType::AppOpen);
       },
       {{0, 0}, {0, 0}, {0, 0}, {1, 10}, {0, 0}},
       10},
      {"rewarded opened over an interstitial closes it",
       [](LevelSessionTrackerTest& t) {
         t.At(2.0);
         t.tracker->StartLevel();
         t.At(10.0);
         t.tracker->OnAdOpened(AdType::Interstitial);
         t.At(13.0);
         // The second opening ends the interstitial at 13 s, giving it 3 s, and the rewarded ad
         // then runs 7 s to 20 s. No moment is counted twice.
         t.tracker->OnAdOpened(AdType::Rewarded);
         t.At(20.0);
         t.tracker->OnAdClosed(AdType::Rewarded);
       },
       {{1, 3}, {1, 7}, {0, 0}, {0, 0}, {0, 0}},
       10},
      {"close without open is ignored; the closing type is booked",
       [](LevelSessionTrackerTest& t) {
         t.At(2.0);
         t.tracker->StartLevel();
         t.tracker->OnAdClosed(AdType::Interstitial);
         t.At(30.0);
         t.tracker->OnAdOpened(AdType::NativeOverlay);
         t.At(32.0);
         // The 2 s since the opening go to RewardedInterstitial, the type named at the close, and
         // NativeOverlay gets neither count nor time.
         t.tracker->OnAdClosed(AdType::RewardedInterstitial);
       },
       {{0, 0}, {0, 0}, {1, 2}, {0, 0}, {0, 0}},
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    world.Restart();
    world.LoadFirstScene();
    world.Step();
    // The restart ends the process that held the tracker from SetUp, so the pointer must be
    // fetched again before use.
    tracker = LevelSessionTracker::Instance();
    At(1.0);
    tracker->LoadLevel("L");
    c.script(*this);
    At(100.0);
    auto r = tracker->EndLevel();
    ExpectAds(r, c.ads);
    EXPECT_DOUBLE_EQ(r.adSecondsTotal, c.total);
    // Every script starts play at 2 s and the end is at 100 s, hence 98.
    EXPECT_DOUBLE_EQ(r.playSecondsGross, 98.0);
    EXPECT_DOUBLE_EQ(r.playSecondsNet, 98.0 - c.total);
  }
}

TEST_F(LevelSessionTrackerTest, PlayClockStartsOnceAndANewLoadDiscardsTheSession) {
  At(1.0);
  tracker->LoadLevel("#1");
  At(2.0);
  tracker->StartLevel();
  At(3.0);
  tracker->StartLevel();
  // The second start at 3 s is ignored; moving the start would shorten the play time.
  EXPECT_DOUBLE_EQ(*tracker->StartCalledAt(), 2.0);
  tracker->OnAdOpened(AdType::Interstitial);
  At(4.0);
  tracker->OnAdClosed(AdType::Interstitial);

  // The unfinished session with its one-second ad is dropped here without raising OnLevelEnded.
  tracker->LoadLevel("#2");
  EXPECT_EQ(raised, 0) << "a discarded session must not be reported";
  EXPECT_EQ(tracker->LevelId(), "#2");
  EXPECT_FALSE(tracker->HasStarted());
  At(6.0);
  auto r = tracker->EndLevel();
  EXPECT_EQ(r.adTotalCount, 0);
  // "#2" was loaded at 4 s and ended at 6 s, but without a start there is no load time to report,
  // so this is 0 and not 2.
  EXPECT_DOUBLE_EQ(r.loadSeconds, 0);
  EXPECT_DOUBLE_EQ(r.playSecondsGross, 0);
  EXPECT_FALSE(r.startedAtRealtime.has_value());
}

TEST_F(LevelSessionTrackerTest, EndWithoutLoadIsEmpty) {
  At(5.0);
  auto r = tracker->EndLevel();
  EXPECT_EQ(r.levelId, "");
  EXPECT_EQ(r.loadSeconds, 0);
  EXPECT_EQ(r.playSecondsGross, 0);
  EXPECT_EQ(r.playSecondsNet, 0);
  EXPECT_EQ(r.adSecondsTotal, 0);
  ExpectAds(r, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
  // A start that never happened is written as null, which keeps it distinct from a start at second
  // 0.
  EXPECT_TRUE(world.Logs().Contains("\"startedAtRealtime\": null"));
}

TEST_F(LevelSessionTrackerTest, BoundAdsReportTheirTypeToTheTracker) {
  using namespace platform::ads;
  std::shared_ptr<InterstitialAd> inter;
  std::shared_ptr<RewardedAd> rewarded;
  std::shared_ptr<AppOpenAd> appOpen;
  AdsScript::QueueLoad("i", LoadAnswer::Filled(0));
  AdsScript::QueueLoad("r", LoadAnswer::Filled(0));
  AdsScript::QueueLoad("o", LoadAnswer::Filled(0));
  InterstitialAd::Load("i", AdRequest{},
                       [&](std::shared_ptr<InterstitialAd> ad, std::shared_ptr<LoadAdError>) { inter = ad; });
  RewardedAd::Load("r", AdRequest{},
                   [&](std::shared_ptr<RewardedAd> ad, std::shared_ptr<LoadAdError>) { rewarded = ad; });
  AppOpenAd::Load("o", AdRequest{}, [&](std::shared_ptr<AppOpenAd> ad, std::shared_ptr<LoadAdError>) { appOpen = ad; });
  // The load callbacks need a frame to run; until then the three pointers are empty.
  world.Step();
  ASSERT_TRUE(inter && rewarded && appOpen);
  AdMobAutoTracker::Bind(inter);
  AdMobAutoTracker::Bind(rewarded);
  AdMobAutoTracker::Bind(appOpen);
  AdMobAutoTracker::Bind(std::shared_ptr<InterstitialAd>());  // nothing to bind

  At(1.0);
  tracker->LoadLevel("L");
  tracker->StartLevel();
  At(2.0);
  // The ad's own events are raised here, so a handler left unbound or bound with the wrong type
  // shows up in the counts.
  inter->OnAdFullScreenContentOpened.Invoke();
  At(4.0);
  inter->OnAdFullScreenContentClosed.Invoke();
  // This opening falls on the same second as the previous close and must count as a separate ad
  // with its full 3 s.
  rewarded->OnAdFullScreenContentOpened.Invoke();
  At(7.0);
  rewarded->OnAdFullScreenContentClosed.Invoke();
  appOpen->OnAdFullScreenContentOpened.Invoke();
  At(8.0);
  appOpen->OnAdFullScreenContentClosed.Invoke();
  At(10.0);
  // The ads last 4 - 2 = 2, 7 - 4 = 3 and 8 - 7 = 1 s.
  ExpectAds(tracker->EndLevel(), {{1, 2}, {1, 3}, {0, 0}, {1, 1}, {0, 0}});
}

}  // namespace
