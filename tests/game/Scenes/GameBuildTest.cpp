#include "Scenes/GameBuild.h"

#include <gtest/gtest.h>

#include "Base/Ads/Scripts/TobrelAd.h"
#include "Base/Ads/Scripts/TobrelBanner.h"
#include "Prefabs/ManagerTemplates.h"
#include "Scripts/Shell/Promotion/MoreGamesManger.h"
#include "Scripts/Shell/Screens/SettingsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/resources/Resources.h"
#include "game/GameWorld.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidSystem.h"
#include "platform/testing/StandInWorld.h"

using namespace engine;

namespace {

TEST(GameBuild, TheGamesResourceRootsServeItsGeneratedArt) {
  TestWorld world{GameWorldOptions()};
  auto panel = Resources::Load<Sprite>("ui/windows/PANEL");
  ASSERT_TRUE(panel) << "generated art is built with the tests";
  EXPECT_GT(panel->border().x, 0);
  EXPECT_GT(Resources::LoadAll<AudioClip>("music").size(), 0u);
}

// The package id has one source, the app's facts: the settings, the phone's answer for the
// running app and this game's own entry in the promotion table all carry it.
TEST(GameBuild, ThePackageIdHasOneSource) {
  platform::StandInWorld world{GameWorldOptions()};
  ManagerTemplates::Register();
  world.StartWithScene("Home", [] {
    Instantiate(Templates::Get("Prefabs/SettingsManager"));
    Instantiate(Templates::Get("Prefabs/MoreGamesManger"));
  });
  world.Step();
  const std::string id = GameBuild::AppFacts().identifier;
  ASSERT_FALSE(id.empty());
  ASSERT_TRUE(SettingsManager::s);
  EXPECT_EQ(SettingsManager::s->androidIdentifier, id);
  platform::AndroidJavaClass player(platform::AndroidSystem::PlayerClassName);
  EXPECT_EQ(player.GetStatic<platform::AndroidJavaObject>("currentActivity").Call<std::string>("getPackageName"), id);
  ASSERT_TRUE(MoreGamesManger::instance);
  EXPECT_EQ(MoreGamesManger::instance->thisGameParms.androidStoreId, id);
}

// The native-ad facade's five native ads come with the loading scene and stay; no screen brings
// a native banner of its own, which would stack on the facade's.
TEST(GameBuild, EveryScreenSeesTheFacadesNativeAdsAndNoOtherNativeBanner) {
  platform::StandInWorld world{GameWorldOptions()};
  world.SetBuildList(GameBuild::BuildList());
  GameBuild::RegisterStartupHooks();
  world.LoadFirstScene();
  world.Step(2);
  const int screens = static_cast<int>(GameBuild::BuildList().size());
  for (int index = 0; index < screens; ++index) {
    SCOPED_TRACE(GameBuild::BuildList()[static_cast<size_t>(index)].name);
    if (index > 0) {
      SceneManager::LoadScene(index);
      world.Step(3);
    }
    EXPECT_EQ(FindObjectsOfType<TobrelAd>(true).size(), 5u);
    EXPECT_TRUE(FindObjectsOfType<TobrelBanner>(true).empty());
  }
}

}  // namespace
