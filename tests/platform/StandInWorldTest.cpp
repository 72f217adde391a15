#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Value.h"
#include "platform/StandIns.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidSystem.h"
#include "platform/testing/StandInWorld.h"

namespace {
struct PlacementListener : engine::Behaviour {
  ENGINE_COMPONENT(PlacementListener, engine::Behaviour)
 public:
  std::vector<std::string> answers;
  void OnAdFailedToLoad(std::string error) { answers.push_back("failed:" + error); }
  void OnAdLoaded(std::string json) { answers.push_back("loaded"); }
  static void DeclareMessages(engine::MessageMap<PlacementListener>& m) {
    m.Add("OnAdFailedToLoad", &PlacementListener::OnAdFailedToLoad);
    m.Add("OnAdLoaded", &PlacementListener::OnAdLoaded);
  }
};
}  // namespace

TEST(StandInWorld, StandInsUseTheWorldsDataFolder) {
  platform::StandInWorld world;
  EXPECT_EQ(platform::StandIns::DataFolder(), world.DataDir());
}

TEST(StandInWorld, PluginAnswersReachTheSceneObjectNamedAfterThePlacement) {
  platform::StandInWorld world;
  PlacementListener* listener = nullptr;
  world.StartWithScene("Main", [&] { listener = engine::GameObject::Create("native_inter")->AddComponent<PlacementListener>(); });
  platform::AndroidJavaClass manager("com.hollin.plugins.TobrelAdManager");
  auto plugin = manager.CallStatic<platform::AndroidJavaObject>("getInstance");
  platform::AndroidJavaClass player(platform::AndroidSystem::PlayerClassName);
  auto activity = player.GetStatic<platform::AndroidJavaObject>("currentActivity");
  auto ad = plugin.Call<platform::AndroidJavaObject>("getOrCreateAdInstance", std::string("native_inter"), activity);
  ad.Call<void>("loadAd", std::string("unit-1"), std::string("ad_native_layout"), 0, 0, 0, 0, 0, false, false);
  world.StepSeconds(3.0);
  ASSERT_FALSE(listener->answers.empty());
}
