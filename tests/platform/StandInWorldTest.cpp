#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Application.h"
#include "engine/core/Value.h"
#include "platform/DeviceProfile.h"
#include "platform/firebase/FirebaseAnalytics.h"
#include "platform/consent/ConsentStore.h"
#include "platform/gallery/GalleryScript.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidSystem.h"
#include "platform/testing/StandInWorld.h"

namespace {
// Receives the ad plugin's answers as a component in the scene. The plugin knows no pointer to it,
// only the name of its object and the names of the messages.
struct PlacementListener : engine::Behaviour {
  ENGINE_COMPONENT(PlacementListener, engine::Behaviour)
 public:
  std::vector<std::string> answers;
  void OnAdFailedToLoad(std::string error) { answers.push_back("failed:" + error); }
  void OnAdLoaded(std::string json) { answers.push_back("loaded"); }
  // Ties each message name to its method, because the answers arrive by name and not through a
  // direct call.
  static void DeclareMessages(engine::MessageMap<PlacementListener>& m) {
    m.Add("OnAdFailedToLoad", &PlacementListener::OnAdFailedToLoad);
    m.Add("OnAdLoaded", &PlacementListener::OnAdLoaded);
  }
};
}  // namespace

TEST(StandInWorld, StandInsUseTheWorldsDataFolder) {
  platform::StandInWorld world;
  EXPECT_EQ(engine::Application::persistentDataPath(), world.DataDir());
  // The parent must equal the data folder, so each of these lies directly in it and not in a
  // subfolder.
  for (const std::string& path :
       {platform::firebase::AnalyticsScript::EventsFile(), platform::consent::ConsentStore::Path(),
        platform::gallery::GalleryScript::GalleryFolder()})
    EXPECT_EQ(std::filesystem::path(path).parent_path(), world.DataDir()) << path;
}

TEST(StandInWorld, PluginAnswersReachTheSceneObjectNamedAfterThePlacement) {
  platform::StandInWorld world;
  PlacementListener* listener = nullptr;
  // The object's name has to match the placement passed to getOrCreateAdInstance below, since that
  // name is what routes the answer here.
  world.StartWithScene(
      "Main", [&] { listener = engine::GameObject::Create("native_inter")->AddComponent<PlacementListener>(); });
  // Follows the calls an app makes over the bridge: fetch the plugin's instance, fetch the current
  // activity, ask for the placement's ad object, then load.
  platform::AndroidJavaClass manager("com.hollin.plugins.TobrelAdManager");
  auto plugin = manager.CallStatic<platform::AndroidJavaObject>("getInstance");
  platform::AndroidJavaClass player(platform::AndroidSystem::PlayerClassName);
  auto activity = player.GetStatic<platform::AndroidJavaObject>("currentActivity");
  auto ad = plugin.Call<platform::AndroidJavaObject>("getOrCreateAdInstance", std::string("native_inter"), activity);
  ad.Call<void>("loadAd", std::string("unit-1"), std::string("ad_native_layout"), 0, 0, 0, 0, 0, false, false);
  world.StepSeconds(3.0);
  // Either answer will do, loaded or failed; the test is about the route and not about the fill.
  ASSERT_FALSE(listener->answers.empty());
}

TEST(StandInWorld, AnalyticsEventsAreCapturedInOrderWithTheirParametersDeliveredOrNot) {
  platform::StandInWorld world;
  using platform::firebase::FirebaseAnalytics;
  FirebaseAnalytics::LogEvent("app_open");
  platform::StandInWorld::SetOnline(false);
  FirebaseAnalytics::LogEvent("level_end", {{"Level", "3"}, {"result", "win"}, {"a_first", "x"}});
  ASSERT_EQ(world.AnalyticsEvents().size(), 2u) << "an event waiting for the network is still captured";
  // Capture and delivery are separate: both events are listed at once, but the one logged offline
  // is marked as undelivered.
  EXPECT_TRUE(world.AnalyticsEvents()[0].Delivered);
  EXPECT_FALSE(world.AnalyticsEvents()[1].Delivered);
  // Parameters keep the order they were given in. Sorting would have put a_first before result.
  EXPECT_EQ(world.AnalyticsLines(), (std::vector<std::string>{"app_open", "level_end Level=3, result=win, a_first=x"}));
  EXPECT_EQ(world.AnalyticsLines("level_end").size(), 1u);
  platform::StandInWorld::SetOnline(true);
  // The list is read anew, and the waiting event has turned to delivered without a step of the
  // world.
  EXPECT_TRUE(world.AnalyticsEvents()[1].Delivered);
}

TEST(StandInWorld, ApplicationReachabilityFollowsTheStandInsNetwork) {
  using engine::Application;
  using engine::NetworkReachability;
  using platform::firebase::FirebaseScript;
  {
    SCOPED_TRACE("a test's setting");
    platform::StandInWorld world;
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    FirebaseScript::SetOnline(false);
    // No step lies between the call and this check, so the change has to be passed on immediately.
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable) << "not at once";
    FirebaseScript::SetOnline(true);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    // A hand-set reachability stays until the stand-ins' network next changes.
    Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    world.Step(3);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    // Going offline first matters. The network was online before the hand-set value, so a return
    // to online alone would be no change, and the carrier value would stay.
    FirebaseScript::SetOnline(false);
    FirebaseScript::ClearOnline();  // back to the profile: online
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  {
    SCOPED_TRACE("the profile's schedule");
    platform::StandInWorld world;
    platform::DeviceProfile::Set(nlohmann::json::parse(
        R"({"network": {"reachability": "wifi", "schedule": [{"at": 1.0, "reachability": "none"}, {"at": 2.0, "reachability": "wifi"}]}})"));
    world.StartWithScene("Main", [] {});
    // The checks fall at 0.5, 1.5 and 2.5 seconds, between the schedule's changes at 1.0 and 2.0,
    // so that none depends on the exact frame of a change.
    world.StepSeconds(0.5);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    world.StepSeconds(1.0);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_FALSE(FirebaseScript::IsOnline());
    world.StepSeconds(1.0);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  {
    SCOPED_TRACE("a profile that starts offline");
    // A plain TestWorld lets the profile be set before InstallStandIns runs. Its offline state
    // must reach Application during the install, as no step follows.
    engine::TestWorld world;
    platform::DeviceProfile::Set(nlohmann::json::parse(R"({"network": {"reachability": "none"}})"));
    platform::InstallStandIns(world.Core());
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
  }
}
