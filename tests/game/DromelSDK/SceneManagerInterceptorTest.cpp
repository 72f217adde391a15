/*
 * Sends scene loads through the installed entry point and checks what is noted about them: a
 * [SceneLoad] log line, a scene_load event, and the level id and start time in
 * LevelSessionTracker. The level id is set when a load is requested; the watchdog, a persistent
 * object, follows the load over the frames and it is reported once done. The tests therefore step
 * once more after isDone() before they read the log or the events. Levels are named after the
 * request: "#2" for an index, the plain name for a name.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <type_traits>

#include "DromelSDK/Monet/LevelSessionTracker.h"
#include "DromelSDK/SceneManagerInterceptor.h"
#include "SentEvents.h"
#include "Scenes/GameBuild.h"
#include "engine/core/EngineCore.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"
#include "game/GameWorld.h"

namespace {

using HollinsTeam::SceneLoadWatchdog;
using HollinsTeam::SceneManagerInterceptor;

// Loading scene, then three screens; each build records its name so the test sees the loads.
class SceneManagerInterceptorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<engine::SceneBuildEntry> list;
    for (const char* name : {"Loading", "Home", "Salon", "Photo"})
      list.push_back({name, [this, name] { built.push_back(name); }});
    world.SetBuildList(list);
    // Has to come before the first scene is loaded, as the first test checks. The scenes get the
    // indices 0 to 3 in list order, so LoadScene(1) is "Home".
    InstallSceneLoadInterception();
    world.LoadFirstScene();
    world.Step();
  }
  std::string SceneLoadEvent(const std::string& id, const std::string& load, const std::string& delay,
                             const std::string& mode) {
    return "scene_load scene_id=" + id + ", load_seconds=" + load + ", activation_delay=" + delay + ", mode=" + mode;
  }
  // Sent by the analytics facade (held until its start-up check has answered, a frame later).
  int SceneLoadEvents() { return static_cast<int>(SentEventLines("scene_load").size()); }
  // The activation delay of the [SceneLoad] line of a scene id.
  double LoggedDelay(const std::string& id) {
    const std::string head = "[SceneLoad] '" + id + "' loaded in ";
    const std::string mark = "activationDelay=";
    for (const auto& e : world.Logs().Entries()) {
      // rfind with position 0 can match only at the start of the text, so this is a starts-with
      // test.
      if (e.text.rfind(head, 0) != 0) continue;
      auto at = e.text.find(mark);
      if (at != std::string::npos) return std::atof(e.text.c_str() + at + mark.size());
    }
    // ADD_FAILURE marks the test as failed without leaving the function, so a value has to follow;
    // -1 is no possible delay.
    ADD_FAILURE() << "no [SceneLoad] line for " << id << "\n" << world.Logs().Dump();
    return -1;
  }
  // Declared before `world` so that it is destroyed after it: the build callbacks held by the
  // world write here through `this`.
  std::vector<std::string> built;
  engine::TestWorld world{GameWorldOptions()};
};

TEST_F(SceneManagerInterceptorTest, InstalledBeforeTheFirstSceneWhichItDoesNotSee) {
  EXPECT_EQ(built, std::vector<std::string>{"Loading"});
  auto* watchdog = SceneLoadWatchdog::InstanceIfAlive();
  ASSERT_NE(watchdog, nullptr);
  EXPECT_EQ(watchdog->gameObject()->name, "[SceneLoadWatchdog]");
  EXPECT_EQ(engine::EngineCore::Get().SceneOf(watchdog->gameObject()), engine::EngineCore::Get().Scenes().Persistent());
  EXPECT_NE(std::dynamic_pointer_cast<SceneManagerInterceptor>(engine::SceneManager::LoadEntryPoint()), nullptr);
  EXPECT_EQ(SceneLoadEvents(), 0);
}

// The classes are the studio's (HollinsTeam); what names them at run time carries no namespace:
// the watchdog's object, its type name (exception and by-name call lines use it) and the log tag.
TEST_F(SceneManagerInterceptorTest, HollinsTeamClassesKeepTheirObjectTypeAndLogNames) {
  static_assert(std::is_base_of_v<engine::SceneLoadEntryPoint, HollinsTeam::SceneManagerInterceptor>);
  auto* watchdog = HollinsTeam::SceneLoadWatchdog::InstanceIfAlive();
  ASSERT_NE(watchdog, nullptr);
  EXPECT_EQ(watchdog->gameObject()->name, "[SceneLoadWatchdog]");
  EXPECT_STREQ(watchdog->TypeName(), "SceneLoadWatchdog");
  EXPECT_EQ(engine::GameObject::Find("[SceneLoadWatchdog]"), watchdog->gameObject());
  world.Logs().Clear();
  engine::SceneManager::LoadScene(1);
  world.Step(2);
  ASSERT_EQ(world.Logs().CountContaining("[SceneLoad] '#1' loaded in "), 1) << world.Logs().Dump();
  EXPECT_FALSE(world.Logs().Contains("HollinsTeam")) << world.Logs().Dump();
}

TEST_F(SceneManagerInterceptorTest, EveryKindOfLoadIsSeenAndPerformedUnchanged) {
  struct Case {
    const char* name;
    // Returns the operation for the synchronous kinds as well, so one loop can wait for all four
    // in the same way.
    std::function<engine::AsyncOperationPtr()> load;
    const char* id;
    const char* scene;
    const char* mode;
  };
  const Case cases[] = {
      {"sync by index", [] { return engine::SceneManager::LoadScene(3); }, "#3", "Photo", "Single"},
      {"sync by name", [] { return engine::SceneManager::LoadScene("Salon"); }, "Salon", "Salon", "Single"},
      {"async by index", [] { return engine::SceneManager::LoadSceneAsync(1); }, "#1", "Home", "Single"},
      {"async additive by name",
       [] { return engine::SceneManager::LoadSceneAsync("Photo", engine::LoadSceneMode::Additive); }, "Photo", "Photo",
       "Additive"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    world.Logs().Clear();
    built.clear();
    platform::firebase::AnalyticsScript::Clear();
    auto op = c.load();
    ASSERT_NE(op, nullptr);
    // Read before any step: the session takes the new id at the request, not at the end of the
    // load.
    EXPECT_EQ(LevelSessionTracker::Instance()->LevelId(), c.id);
    ASSERT_TRUE(world.StepUntil([&] { return op->isDone(); }, 20));
    world.Step();
    EXPECT_EQ(built, std::vector<std::string>{c.scene});
    EXPECT_EQ(SceneLoadEvents(), 1);
    EXPECT_EQ(SentLinesContaining(SceneLoadEvent(c.id, "00:00:00", "00:00:00", c.mode)), 1) << SentDump();
  }
}

TEST_F(SceneManagerInterceptorTest, HeldActivationIsTheDelayAndPlayStartsWhenTheSceneIsActivated) {
  double requested = engine::Time::realtimeSinceStartup();
  auto op = engine::SceneManager::LoadSceneAsync(2);
  // Holds the load at 0.9 progress: loading is finished, activation is not, and the time from
  // there until permission is the activation delay.
  op->SetAllowSceneActivation(false);
  ASSERT_TRUE(world.StepUntil([&] { return op->progress() >= 0.9f; }, 20));
  world.Step();  // the watchdog sees 0.9 in this frame's routine step
  world.StepSeconds(2.0);
  EXPECT_FALSE(LevelSessionTracker::Instance()->HasStarted());
  op->SetAllowSceneActivation(true);
  ASSERT_TRUE(world.StepUntil([&] { return op->isDone(); }, 5));
  // Taken before the next step, as the reference for the start of the play clock: StartCalledAt
  // must lie here, more than 2 s after the request.
  double activated = engine::Time::realtimeSinceStartup();
  world.Step();
  double delay = LoggedDelay("#2");
  EXPECT_NEAR(delay, 2.0, 0.1);
  auto* tracker = LevelSessionTracker::Instance();
  ASSERT_TRUE(tracker->HasStarted());
  EXPECT_GT(*tracker->StartCalledAt(), requested + 2.0);
  EXPECT_NEAR(*tracker->StartCalledAt(), activated, 0.02);
  EXPECT_EQ(SentLinesContaining("activation_delay=00:00:02", "scene_load"), 1) << SentDump();
}

TEST_F(SceneManagerInterceptorTest, AdditiveLoadsStartThePlayClockOnlyWhenAskedTo) {
  // The false case goes first, so the clock seen running in the second pass can only come from
  // that pass.
  for (bool autoStart : {false, true}) {
    SCOPED_TRACE(autoStart);
    SceneManagerInterceptor::AutoStartOnAdditive = autoStart;
    auto op = engine::SceneManager::LoadSceneAsync(1, engine::LoadSceneMode::Additive);
    ASSERT_TRUE(world.StepUntil([&] { return op->isDone(); }, 20));
    world.Step();
    EXPECT_EQ(LevelSessionTracker::Instance()->HasStarted(), autoStart);
  }
  EXPECT_EQ(world.Logs().CountContaining("mode=Additive"), 2);
  EXPECT_EQ(SentLinesContaining("mode=Additive", "scene_load"), 2);
}

TEST_F(SceneManagerInterceptorTest, OverlappingLoadsAreBothReportedAndTheLaterOwnsTheSession) {
  auto first = engine::SceneManager::LoadSceneAsync(1);
  // Requested while the first load is still running. The session then carries the id of the later
  // request, "#2", but its clock starts when load "#1" is done.
  auto second = engine::SceneManager::LoadSceneAsync(2);
  ASSERT_TRUE(world.StepUntil([&] { return first->isDone(); }, 20));
  double firstDone = engine::Time::realtimeSinceStartup();
  ASSERT_TRUE(world.StepUntil([&] { return second->isDone(); }, 20));
  world.Step();
  EXPECT_EQ(SceneLoadEvents(), 2);
  EXPECT_EQ(SentLinesContaining("scene_id=#1,", "scene_load"), 1) << SentDump();
  EXPECT_EQ(SentLinesContaining("scene_id=#2,", "scene_load"), 1) << SentDump();
  auto* tracker = LevelSessionTracker::Instance();
  EXPECT_EQ(tracker->LevelId(), "#2");
  ASSERT_TRUE(tracker->HasStarted());
  EXPECT_NEAR(*tracker->StartCalledAt(), firstDone, 0.02) << "the first load to finish starts the clock";
}

TEST_F(SceneManagerInterceptorTest, ARefusedLoadResetsTheSessionAndReportsNothing) {
  // A normal load comes first to leave a running session, so the refusal has something to reset.
  auto ok = engine::SceneManager::LoadScene(1);
  world.Step(2);
  ASSERT_TRUE(LevelSessionTracker::Instance()->HasStarted());
  world.Logs().Clear();
  platform::firebase::AnalyticsScript::Clear();
  // The list ends at index 3, so 9 gives no operation; the session has still taken the id "#9" and
  // lost its start, and no event is sent.
  EXPECT_EQ(engine::SceneManager::LoadScene(9), nullptr);
  world.Step(3);
  EXPECT_EQ(LevelSessionTracker::Instance()->LevelId(), "#9");
  EXPECT_FALSE(LevelSessionTracker::Instance()->HasStarted());
  EXPECT_EQ(SceneLoadEvents(), 0);
}

TEST_F(SceneManagerInterceptorTest, AGoneWatchdogIsMadeAgainByTheNextLoad) {
  engine::Destroy(SceneLoadWatchdog::InstanceIfAlive()->gameObject());
  world.Step();
  ASSERT_EQ(SceneLoadWatchdog::InstanceIfAlive(), nullptr);
  // The entry point outlives its watchdog and has a new one made during the call, before any step,
  // so this same load is reported too.
  engine::SceneManager::LoadScene(3);
  ASSERT_NE(SceneLoadWatchdog::InstanceIfAlive(), nullptr);
  world.Step(2);
  EXPECT_EQ(SceneLoadEvents(), 1);
}

TEST_F(SceneManagerInterceptorTest, LongLoadsCarryHoursMinutesAndSeconds) {
  auto op = engine::SceneManager::LoadSceneAsync(2);
  // The clock takes nanoseconds: 5405 s is 1 h (3600 s), 30 min (1800 s) and 5 s, written as
  // 01:30:05.
  world.Core().Clock().AdvanceRealTime(5405LL * 1'000'000'000);
  ASSERT_TRUE(world.StepUntil([&] { return op->isDone(); }, 20));
  world.Step();
  EXPECT_EQ(SentLinesContaining("load_seconds=01:30:05", "scene_load"), 1) << SentDump();
}

TEST(GameStartupTest, TheGamesStartupHooksInstallTheInterception) {
  engine::TestWorld world{GameWorldOptions()};
  world.SetBuildList(GameBuild::BuildList());
  // Unlike the fixture, this test never calls InstallSceneLoadInterception itself, so the entry
  // point found below comes from the game's own hooks.
  GameBuild::RegisterStartupHooks();
  world.LoadFirstScene();
  world.Step();
  EXPECT_NE(std::dynamic_pointer_cast<SceneManagerInterceptor>(engine::SceneManager::LoadEntryPoint()), nullptr);
  EXPECT_NE(SceneLoadWatchdog::InstanceIfAlive(), nullptr);
}

}  // namespace
