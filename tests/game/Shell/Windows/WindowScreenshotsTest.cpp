#include <gtest/gtest.h>

#include "SavedFrame.h"
#include "Scenes/GameBuild.h"
#include "Scripts/Shell/Screens/ScreenLoader.h"
#include "Scripts/Shell/Windows/WindowManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "game/GameWorld.h"
#include "platform/android/AndroidScript.h"
#include "platform/testing/StandInWorld.h"

using namespace engine;

namespace {
// The game's windows over the home screen, as the player sees them, saved as pictures: each covers
// the home screen's middle with a picture of its own.
TEST(WindowScreenshots, TheWindowsAreDrawnOverTheHomeScreen) {
  const struct {
    const char* window;
    const char* file;
    float scrolled;  // how far the page is scrolled down
  } shots[] = {
      {"RateUs", "rate-us.png", 0},
      {"ForParents", "for-parents.png", 0},
      {"MoreGames", "more-games.png", 0},
      {"MoreGames", "more-games-scrolled.png", 300},
  };
  platform::StandInWorld world{GameWorldOptions()};
  platform::AndroidScript::SetInstalledPackages({"com.dromel.cupcakebakery"});
  Preferences::SetInt("app launch", 1);  // played enough for the rate-us button
  Preferences::SetInt("finish game", 2);
  world.SetBuildList(GameBuild::BuildList());
  GameBuild::RegisterStartupHooks();
  world.LoadFirstScene();
  ASSERT_TRUE(world.StepUntil(
      [] {
        return SceneManager::GetActiveScene().name() == "Home" && ScreenLoader::instance && WindowManager::instance &&
               !ScreenLoader::instance->isLoadingScreen;
      },
      600));
  world.Step(5);
  auto home = SaveFrame(world, "home-with-buttons.png");
  ASSERT_TRUE(home);
  WindowManager* manager = WindowManager::instance.get();
  for (const auto& shot : shots) {
    SCOPED_TRACE(shot.file);
    manager->OpenWindow(shot.window);
    world.StepSeconds(0.7);  // past the opening animation
    GameObject* window = manager->transform()->Find(shot.window)->gameObject();
    if (shot.scrolled > 0) {
      auto* content = dynamic_cast<RectTransform*>(window->transform()->Find("Frame/Viewport/Content"));
      ASSERT_NE(content, nullptr);
      content->SetAnchoredPosition({0, shot.scrolled});
      world.Step(2);
    }
    auto frame = SaveFrame(world, shot.file);
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->GetPixel(540, 960).Approximately(home->GetPixel(540, 960), 0.02f));
    window->SendMessage("CloseWindow");
    world.StepSeconds(0.7);
  }
}
}  // namespace
