// Loading: one unit at a time by priority with a 10 s wait each, penalties, back-off retries, the
// rewarded-interstitial backup and the reload when the network comes back.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "AdManagerFixture.h"
#include "platform/DeviceProfile.h"

namespace {

class AdManagerLoadingTest : public AdManagerFixture {
 protected:
  struct Seen {
    std::string call;
    double at;
  };
  // Steps for the seconds and notes every new recorded SDK call that starts with the prefix.
  std::vector<Seen> Watch(const std::string& prefix, double seconds) {
    std::vector<Seen> seen;
    size_t known = AdsScript::Calls().size();
    const double end = Now() + seconds;
    while (Now() < end) {
      world.Step();
      const auto& calls = AdsScript::Calls();
      for (; known < calls.size(); ++known)
        if (calls[known].rfind(prefix, 0) == 0) seen.push_back({calls[known], Now()});
    }
    return seen;
  }
  // Steps until a log line containing the fragment appears (once more than now); its time, or -1.
  double StepUntilLogged(const std::string& fragment, double seconds) {
    const int before = world.Logs().CountContaining(fragment);
    const bool found = world.StepUntil([&] { return world.Logs().CountContaining(fragment) > before; },
                                       static_cast<int>(seconds * 64) + 1);
    return found ? Now() : -1;
  }
  // The last log line that contains the fragment.
  std::string LastLogged(const std::string& fragment) {
    const auto entries = world.Logs().Entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
      if (it->text.find(fragment) != std::string::npos) return it->text;
    return "";
  }
  static void Fails(const std::string& id) {
    platform::DeviceProfile::Set({{"ads", {{"units", {{id, {{"fill", false}, {"latencySeconds", 0.5}}}}}}}});
  }
  static constexpr double kFrame = 1.0 / 64;
};

TEST_F(AdManagerLoadingTest, UnitsAreTriedByPriorityEachWaitedForTenSeconds) {
  for (const char* id : {"u/a", "u/b", "u/c"}) AdsScript::QueueLoad(id, LoadAnswer::Silent());
  Boot({Unit("c", AdType::Interstitial, "u/c", 2), Unit("a", AdType::Interstitial, "u/a", 0),
        Unit("b", AdType::Interstitial, "u/b", 1)});
  std::vector<Seen> seen = Watch("InterstitialAd.Load", 40);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].call, "InterstitialAd.Load u/a");
  EXPECT_EQ(seen[1].call, "InterstitialAd.Load u/b");
  EXPECT_EQ(seen[2].call, "InterstitialAd.Load u/c");
  EXPECT_NEAR(seen[1].at - seen[0].at, 10, kFrame);
  EXPECT_NEAR(seen[2].at - seen[1].at, 10, kFrame);
}

// a answers only after its own wait ran out, while the sequence waits for b: its failure sends
// the sequence on to c at once, its success ends the sequence.
TEST_F(AdManagerLoadingTest, ALoadEventOfTheTypeFromAnotherUnitEndsTheWait) {
  const struct {
    LoadAnswer a;
    std::vector<double> loads;  // seconds after a's request: a, b, c
  } cases[] = {
      {LoadAnswer::Failed(12), {0, 10, 12}},
      {LoadAnswer::Filled(12), {0, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loads.size());
    FreshPhone();
    AdsScript::QueueLoad("u/a", c.a);
    AdsScript::QueueLoad("u/b", LoadAnswer::Silent());
    AdsScript::QueueLoad("u/c", LoadAnswer::Silent());
    Boot({Unit("a", AdType::Interstitial, "u/a", 0), Unit("b", AdType::Interstitial, "u/b", 1),
          Unit("c", AdType::Interstitial, "u/c", 2)});
    std::vector<Seen> seen = Watch("InterstitialAd.Load", 14);
    ASSERT_EQ(seen.size(), c.loads.size());
    for (size_t i = 0; i < seen.size(); ++i) {
      EXPECT_EQ(seen[i].call, std::string("InterstitialAd.Load u/") + char('a' + i));
      EXPECT_NEAR(seen[i].at - seen[0].at, c.loads[i], 2 * kFrame);
    }
  }
}

// One interstitial unit that fails every time: 4.0-5.0 s, 8.0-9.0 s, 16.0-17.0 s, then rest.
TEST_F(AdManagerLoadingTest, ThreeFailuresOfASingleUnitBackOffThenStopItsLoadsUntilARestore) {
  Fails("u/inter");
  AdManager* ads = Started({Unit("inter", AdType::Interstitial, "u/inter")});
  const struct { double low, high; } windows[] = {{4.0, 5.0}, {8.0, 9.0}, {16.0, 17.0}};
  for (const auto& w : windows) {
    SCOPED_TRACE(w.low);
    const double failed = StepUntilLogged("OnAdFailedToLoad:Interstitial", 2);
    ASSERT_GE(failed, 0);
    const int loads = Calls("InterstitialAd.Load");
    const double retried = StepUntilLogged("[AdManager] Retry loading Interstitial after ", 20);
    ASSERT_GE(retried, 0);
    EXPECT_EQ(Calls("InterstitialAd.Load"), loads + (w.low < 16 ? 1 : 0));
    const std::string line = LastLogged("[AdManager] Retry loading Interstitial after ");
    ASSERT_FALSE(line.empty());
    const double logged = std::stod(line.substr(line.rfind(' ') + 1));  // "4.6s"
    EXPECT_GE(logged, w.low - 0.05);
    EXPECT_LE(logged, w.high + 0.05);
    EXPECT_NEAR(retried - failed, logged, 0.05 + 2 * kFrame);
  }
  // The third retry found no unit below the penalty limit; a close clears only the count.
  const int loads = Calls("InterstitialAd.Load");
  EXPECT_EQ(loads, 3);
  world.StepSeconds(120);
  ads->TriggerAdClosed(AdType::Interstitial);
  world.StepSeconds(30);
  EXPECT_EQ(Calls("InterstitialAd.Load"), loads);

  SetOnline(false);
  world.StepSeconds(6);
  SetOnline(true);
  world.StepSeconds(6 + 2 + 4);
  EXPECT_TRUE(world.Logs().Contains("[AdManager] Resetting penalty and retry for Ad: inter"));
  EXPECT_GT(Calls("InterstitialAd.Load"), loads);
}

TEST_F(AdManagerLoadingTest, AFailedPassCountsAgainstEveryUnitOfTheType) {
  platform::DeviceProfile::Set({{"ads", {{"defaultFill", false}, {"defaultLatencySeconds", 0.5}}}});
  Boot({Unit("a", AdType::Interstitial, "u/a", 0), Unit("b", AdType::Interstitial, "u/b", 1)});
  // Each failure adds to both units: after two passes both are out, where a unit counted alone
  // would have been tried three times.
  std::vector<Seen> seen = Watch("InterstitialAd.Load", 90);
  std::vector<std::string> calls;
  for (const auto& s : seen) calls.push_back(s.call);
  EXPECT_EQ(calls, (std::vector<std::string>{"InterstitialAd.Load u/a", "InterstitialAd.Load u/b",
                                             "InterstitialAd.Load u/a", "InterstitialAd.Load u/b"}));
}

TEST_F(AdManagerLoadingTest, TheRewardedInterstitialBackupStartsOnceARun) {
  platform::DeviceProfile::Set({{"ads", {{"defaultFill", false}, {"defaultLatencySeconds", 0.5}}}});
  AdManager* ads =
      Started({Unit("rewarded", AdType::Rewarded, "u/rewarded"), Unit("backup", AdType::RewardedInter, "u/backup")});
  world.StepSeconds(90);
  // The first rewarded pass and its two retries failed; the third retry found no unit left to try.
  EXPECT_EQ(Calls("RewardedAd.Load"), 3);
  EXPECT_EQ(world.Logs().Count("[AdManager] All Rewarded attempts failed. Loading RewardedInter as backup."), 1);
  EXPECT_EQ(Calls("RewardedInterstitialAd.Load"), 3) << "the backup stops at its penalty limit";
  ads->LoadAdSequentially(AdType::Rewarded);
  world.StepSeconds(20);
  EXPECT_EQ(world.Logs().Count("[AdManager] All Rewarded attempts failed. Loading RewardedInter as backup."), 1);
}

TEST_F(AdManagerLoadingTest, OnlyAReconnectionThatHoldsTwoSecondsRestoresAndTheManualLoadRunsOnce) {
  const char* restored = "[AdManager] Network restored. Resetting penalties and retrying ad loads.";
  Started({});
  // Back, and gone again within the two seconds: nothing is restored.
  SetOnline(false);
  world.StepSeconds(6);
  SetOnline(true);
  ASSERT_GE(StepUntilLogged("[AdManager] Internet connection appears to be back. Validating...", 5.1), 0);
  world.StepSeconds(1);
  SetOnline(false);
  world.StepSeconds(1.5);
  // The monitor took it as up: a return before its next poll goes unseen.
  SetOnline(true);
  world.StepSeconds(20);
  EXPECT_EQ(world.Logs().Count(restored), 0);
  EXPECT_EQ(world.Logs().CountContaining("appears to be back"), 1);

  for (int reconnection = 1; reconnection <= 2; ++reconnection) {
    SCOPED_TRACE(reconnection);
    SetOnline(false);
    world.StepSeconds(6);
    SetOnline(true);
    const double back = StepUntilLogged("[AdManager] Internet connection appears to be back. Validating...", 5.1);
    ASSERT_GE(back, 0);
    const double confirmed = StepUntilLogged("[AdManager] Internet confirmed stable. Reloading ads...", 3);
    EXPECT_NEAR(confirmed - back, 2, kFrame);
    EXPECT_EQ(world.Logs().Count(restored), reconnection);
    EXPECT_EQ(world.Logs().Count("[AdManager] Loading ads manually..."), 1);
  }
}

}  // namespace
