#include "Scenes/GameBuild.h"

#include <gtest/gtest.h>

#include "Prefabs/ManagerTemplates.h"
#include "Scripts/Shell/Promotion/MoreGamesManger.h"
#include "Scripts/Shell/Screens/SettingsManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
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

}  // namespace
