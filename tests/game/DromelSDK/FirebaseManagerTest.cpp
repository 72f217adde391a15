/*
 * Drives the analytics facade through start-up, loss of network, a failed dependency check and
 * destruction, and compares what the scripted services received with what the facade still queues.
 * An event goes straight out when the check has succeeded and the device is online; otherwise it
 * waits in EventQueue for the flush after the check or for the five-second timer. Scene changes
 * and ad revenue bypass that queue. Scripted answers and the network state are set before the
 * frames that consume them, and time moves only when a test steps the world.
 */
#include <gtest/gtest.h>

#include <optional>

#include "DromelSDK/FirebaseManager.h"
#include "DromelSDK/Monet/LevelSessionTracker.h"
#include "FirebaseManagerFixture.h"
#include "engine/core/Objects.h"
#include "engine/device/Preferences.h"
#include "platform/attribution/AttributionScript.h"
#include "platform/firebase/MessagingScript.h"
#include "platform/firebase/RemoteConfigScript.h"

namespace {

using platform::firebase::DependencyAnswer;
using platform::firebase::DependencyStatus;
using platform::firebase::FirebaseScript;
using Strings = std::vector<std::string>;

using FirebaseManagerTest = FirebaseManagerFixture;

TEST_F(FirebaseManagerTest, EventsRaisedBeforeTheCheckGoOutRightAfterItAheadOfRetentionAndFirstOpen) {
  // OnDemand leaves the check pending until CompleteDependencyChecks is called, so the test
  // decides how long events have to wait.
  FirebaseScript::SetDependencyAnswer(DependencyAnswer::OnDemand());
  FirebaseManager* fm = Make();
  // The sent line below keeps buttonName ahead of Slot, the order given here; a byte-wise sort of
  // the keys would put Slot first.
  fm->LogEvent("early_click", {{"buttonName", "Play"}, {"Slot", "2"}});
  world.Step(10);
  fm->LogEvent("early_plain");
  EXPECT_TRUE(SentEventLines().empty()) << SentDump();
  EXPECT_EQ(fm->EventQueue().size(), 2u);
  EXPECT_EQ(world.Logs().Count("⚠ Firebase not ready or network lost. Pushing event into queue: early_plain"), 1);

  // The return value is the number of checks answered. The facade reacts to the answer in the
  // following step, not inside this call.
  ASSERT_EQ(FirebaseScript::CompleteDependencyChecks(), 1);
  world.Step();
  EXPECT_TRUE(fm->IsFirebaseReady());
  // Order matters here: the waiting events leave first, in the order they were raised, and the two
  // start-up events follow.
  EXPECT_EQ(SentWithoutScenes(), (Strings{"early_click buttonName=Play, Slot=2", "early_plain",
                                          "user_retension retension_day=00", "first_open_game"}));
  EXPECT_TRUE(fm->EventQueue().empty());
  EXPECT_EQ(engine::Preferences::GetInt("FirstOpen"), 1);
  EXPECT_EQ(engine::Preferences::GetString("first_open_date"), "2025-03-10");

  // Ready and online: straight out, with its line, nothing queued.
  fm->LogEvent("later");
  EXPECT_EQ(SentWithoutScenes().back(), "later");
  EXPECT_EQ(world.Logs().Count("✅ Event Sent: later"), 1);
  EXPECT_TRUE(fm->EventQueue().empty());
}

TEST_F(FirebaseManagerTest, TheFlushAfterTheCheckIgnoresConnectivityWhileLaterEventsWaitForTheNetwork) {
  FirebaseScript::SetDependencyAnswer(DependencyAnswer::OnDemand());
  SetOnline(false);
  FirebaseManager* fm = Make();
  fm->LogEvent("early");
  world.Step();
  FirebaseScript::CompleteDependencyChecks();
  world.Step();
  // Handed to the client, which keeps it until the device is online.
  EXPECT_EQ(SentWithoutScenes(), Strings{"early"});
  // The start-up events are raised once the facade is ready, so they take the normal path, find
  // the device offline and queue. Only "early", raised before the check, was part of the one-time
  // flush.
  ASSERT_EQ(fm->EventQueue().size(), 2u);
  EXPECT_EQ(fm->EventQueue()[0].name, "user_retension");
  EXPECT_EQ(fm->EventQueue()[1].name, "first_open_game");
  SetOnline(true);
  // Going online sends nothing by itself; the queue empties at the next timer tick, which five
  // seconds are sure to include.
  world.StepSeconds(5);
  EXPECT_EQ(SentWithoutScenes(), (Strings{"early", "user_retension retension_day=00", "first_open_game"}));
}

TEST_F(FirebaseManagerTest, TheFlushRunsEveryFiveSecondsOnceTheNetworkIsBack) {
  FirebaseManager* fm = Make();
  world.Step();  // first frame: the flush timer starts, the check answers
  // Ticks are expected 5 s and 10 s after this moment, so the return of the network at about 6 s
  // has to wait for the second one.
  const double started = engine::Time::timeAsDouble();
  ASSERT_TRUE(fm->IsFirebaseReady());
  SetOnline(false);
  fm->LogEvent("offline_a", {{"n", "1"}});
  fm->LogEvent("offline_b");
  fm->LogEvent("offline_c", {{"n", "3"}});
  world.StepSeconds(6);  // the tick at 5 s finds the device offline
  EXPECT_EQ(fm->EventQueue().size(), 3u);
  SetOnline(true);
  // Only lines added after this count belong to the flush; start-up events and the scene change
  // may already be in the list.
  const size_t before = SentEventLines().size();
  // The limit is 64 * 10 steps, or 10 s at 1/64 s each, so a missing flush fails the test instead
  // of looping on.
  ASSERT_TRUE(world.StepUntil([&] { return SentEventLines().size() > before; }, 64 * 10));
  // A tick can land up to one frame late, hence a tolerance of 1/64 s plus a little for rounding.
  EXPECT_NEAR(engine::Time::timeAsDouble() - started, 10.0, 1.0 / 64 + 1e-9) << "the next tick after the return";
  Strings sent = SentEventLines();
  EXPECT_EQ(Strings(sent.begin() + static_cast<long>(before), sent.end()),
            (Strings{"offline_a n=1", "offline_b", "offline_c n=3"}));
  EXPECT_TRUE(fm->EventQueue().empty());
}

TEST_F(FirebaseManagerTest, AFailedCheckKeepsEveryEventQueuedForTheRestOfTheProcess) {
  struct Case {
    const char* name;
    DependencyAnswer answer;
  };
  const Case cases[] = {
      {"faulted", DependencyAnswer::Faulted()},
      {"unavailable", DependencyAnswer::With(DependencyStatus::UnavailableMissing)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new process, because the outcome of the check holds for the whole life of
    // one. The date and the answer are set again before the facade is made.
    world.Restart();
    engine::WallClock::SetStart(kFirstDay);
    FirebaseScript::SetDependencyAnswer(c.answer);
    FirebaseManager* fm = Make();
    fm->LogEvent("before_check");
    world.Step();
    fm->LogEvent("after_check", {{"k", "v"}});
    // Thirty seconds span several flush ticks, none of which may send or drop the waiting events
    // while the check has failed.
    world.StepSeconds(30);
    fm->LogEvent("much_later");
    world.StepSeconds(6);
    EXPECT_FALSE(fm->IsFirebaseReady());
    EXPECT_TRUE(SentWithoutScenes().empty()) << SentDump();
    // Three is exactly the events raised by this test: the retention and first-open events are not
    // even queued after a failed check.
    ASSERT_EQ(fm->EventQueue().size(), 3u);
    EXPECT_EQ(fm->EventQueue()[1].name, "after_check");
    // One error in total, so the later ticks and LogEvent calls must not report the failure again.
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 1) << world.Logs().Dump();
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "❌"));
    // No remote values, no topic, no bookkeeping.
    EXPECT_TRUE(platform::firebase::RemoteConfigScript::Fetches().empty());
    EXPECT_TRUE(platform::firebase::MessagingScript::SubscribeCalls().empty());
    EXPECT_FALSE(engine::Preferences::HasKey("FirstOpen"));
    EXPECT_FALSE(engine::Preferences::HasKey("first_open_date"));
  }
}

TEST_F(FirebaseManagerTest, EveryChangeOfTheActiveSceneIsSentDirectlyAlsoOfflineAndBeforeTheCheck) {
  FirebaseScript::SetDependencyAnswer(DependencyAnswer::OnDemand());
  SetOnline(false);
  world.SetBuildList({{"Loading", [] {}}, {"Home", [] {}}, {"Salon", [] {}}});
  world.LoadFirstScene();
  world.Step();
  // The facade is made after "Loading" became active, so that scene is not reported and the first
  // line expected below is for "Home".
  FirebaseManager* fm = FirebaseManager::Instance();
  world.Step();  // its first frame subscribes to scene changes
  for (const char* scene : {"Home", "Salon", "Home"}) {
    engine::SceneManager::LoadScene(scene);
    world.Step(2);
  }
  EXPECT_FALSE(fm->IsFirebaseReady());
  // Going back to "Home" gives a second line for it, so repeated names are not filtered out.
  EXPECT_EQ(SentEventLines(), (Strings{"select_content content=Home, content_type=gameplay",
                                       "select_content content=Salon, content_type=gameplay",
                                       "select_content content=Home, content_type=gameplay"}));
  EXPECT_EQ(world.Logs().Count("Scene changed: Salon"), 1);
  EXPECT_TRUE(fm->EventQueue().empty()) << "never queued";
}

TEST_F(FirebaseManagerTest, AdShowEventsPerAdType) {
  using T = AdUnitConfig::AdType;
  struct Case {
    T type;
    std::optional<std::string> event;
  };
  // An empty event marks a type for which both ShowAd and ShowAdFail must stay silent, rather than
  // send an event under some fallback name.
  const Case cases[] = {
      {T::Banner, "ad_banner_show"},      {T::MREC, "ad_mrec_show"},
      {T::Interstitial, "ad_inter_show"}, {T::InterstitialOpen, "ad_inter_open_show"},
      {T::Rewarded, "ad_reward_show"},    {T::AppOpen, "ad_open_show"},
      {T::Native, std::nullopt},          {T::NativeOverlay, std::nullopt},
      {T::RewardedInter, std::nullopt},   {T::NativeOverlayBottom, std::nullopt},
  };
  FirebaseManager* fm = Make();
  world.Step();
  ASSERT_TRUE(fm->IsFirebaseReady());
  for (const auto& c : cases) {
    SCOPED_TRACE(AdUnitConfig::AdTypeName(c.type));
    // Clearing per case removes the start-up events and the previous type's lines, so the
    // comparison can be exact.
    platform::firebase::AnalyticsScript::Clear();
    fm->ShowAd(c.type, "home_break");
    fm->ShowAdFail(c.type);
    if (c.event) {
      // The failure event reuses the show event's name with "_fail" added and carries no name
      // parameter; for Banner the pair is "ad_banner_show name=home_break" and
      // "ad_banner_show_fail".
      EXPECT_EQ(SentEventLines(), (Strings{*c.event + " name=home_break", *c.event + "_fail"}));
    } else {
      EXPECT_TRUE(SentEventLines().empty()) << SentDump();
    }
  }
  platform::firebase::AnalyticsScript::Clear();
  fm->RateGame(4);
  fm->ButtonTracking("Settings");
  EXPECT_EQ(SentEventLines(), (Strings{"rate_game rate=4", "button_click buttonName=Settings"}));
}

TEST_F(FirebaseManagerTest, AdRevenueGoesToAttributionWithTheSourceIdAndInstanceName) {
  FirebaseManager* fm = Make();  // not ready yet: revenue never waits
  platform::ads::ResponseInfo info;
  info.loadedAdapter.adSourceName = "AdMob Network";
  info.loadedAdapter.adSourceId = "5450213213286189855";
  info.loadedAdapter.adSourceInstanceName = "AdMob (default)";
  info.loadedAdapter.adSourceInstanceId = "0";
  // No frame has run since Make, so the report has to be complete when this call returns.
  fm->OnAdRevenuePaidEvent(0.0125, info);
  const auto& reports = platform::attribution::AttributionScript::Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].MonetizationNetwork, "AdMob Network");
  EXPECT_EQ(reports[0].Mediation, platform::attribution::MediationNetwork::GoogleAdMob);
  EXPECT_EQ(reports[0].Currency, "USD");
  EXPECT_DOUBLE_EQ(reports[0].Revenue, 0.0125);
  // The source id travels as ad_unit_name and the instance name as ad_format. The instance id "0"
  // is set above to show that it is not passed on.
  EXPECT_EQ(reports[0].Parameters, (std::map<std::string, std::string>{{"ad_unit_name", "5450213213286189855"},
                                                                       {"ad_format", "AdMob (default)"}}));
  EXPECT_TRUE(fm->EventQueue().empty());
}

TEST_F(FirebaseManagerTest, PushTopicAndMessagesAreLogged) {
  Make();
  world.Step(3);
  // The client receives the full topic path, while the log line names just the last part.
  EXPECT_EQ(platform::firebase::MessagingScript::SubscribeCalls(), Strings{"/topics/all"});
  EXPECT_EQ(world.Logs().Count("✅ Subscribed to topic: all"), 1) << world.Logs().Dump();
  platform::firebase::MessagingScript::SendToken("secret-token-123");
  platform::firebase::FirebaseMessage message;
  message.Data = {{"promo", "spring"}};
  message.Notification = platform::firebase::FirebaseNotification{"New looks", "Try the spring styles"};
  platform::firebase::MessagingScript::SendMessage(message);
  world.Step();
  // The token's arrival is logged but its text must not be.
  EXPECT_FALSE(world.Logs().Contains("secret-token-123"));
  EXPECT_TRUE(world.Logs().Contains("✅ Received Registration Token"));
  EXPECT_TRUE(world.Logs().Contains("📩 Received a new message: {promo=spring}"));
  EXPECT_EQ(world.Logs().Count("🔔 Notification Title: New looks"), 1);
  EXPECT_EQ(world.Logs().Count("📜 Notification Body: Try the spring styles"), 1);
}

TEST_F(FirebaseManagerTest, AFailedTopicSubscriptionIsLoggedAsAnError) {
  // The answer has to be in place before Make, since the subscription is requested during the
  // first frames.
  platform::firebase::MessagingScript::SetSubscribeAnswer({platform::firebase::SubscribeAnswer::Kind::Failure});
  Make();
  world.Step(3);
  EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "❌ Failed to subscribe to topic")) << world.Logs().Dump();
}

TEST_F(FirebaseManagerTest, DestroyedAfterTheTrackerItMakesNoNewTracker) {
  FirebaseManager* fm = Make();
  world.Step();
  // InstanceIfAlive is used throughout this test because it does not create a tracker, whereas
  // Instance would hide the very thing being checked.
  engine::Destroy(LevelSessionTracker::InstanceIfAlive()->gameObject());
  world.Step();
  ASSERT_EQ(LevelSessionTracker::InstanceIfAlive(), nullptr);
  // The facade goes second, so its clean-up finds no tracker to detach from and must not ask for a
  // new one.
  engine::Destroy(fm->gameObject());
  world.Step();
  EXPECT_EQ(LevelSessionTracker::InstanceIfAlive(), nullptr);
  // Searching the objects as well catches a tracker that exists without being the registered
  // instance.
  EXPECT_EQ(engine::FindObjectOfType<LevelSessionTracker>(), nullptr);
  // Its scene-change handler went with it.
  engine::SceneManager::LoadScene(0);
  world.Step(2);
  EXPECT_TRUE(SentEventLines("select_content").empty());
}

}  // namespace
