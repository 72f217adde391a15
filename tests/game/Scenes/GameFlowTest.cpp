#include <gtest/gtest.h>

#include <algorithm>

#include "Scenes/GameBuild.h"
#include "Scripts/Shell/Audio/BackgroundMusic.h"
#include "Scripts/Shell/Promotion/MoreGamesManger.h"
#include "Scripts/Shell/Screens/Loader.h"
#include "Scripts/Shell/Windows/Window.h"
#include "Scripts/Shell/Windows/WindowManager.h"
#include "Scripts/Shell/Windows/ParentalControl.h"
#include "Scripts/Shell/Text/LocalizationManager.h"
#include "Scripts/Shell/Audio/OneShotSound.h"
#include "Scripts/Shell/Screens/ScreenLoader.h"
#include "Scripts/Shell/Screens/SettingsManager.h"
#include "Scripts/Shell/Windows/WindowManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/testing/StandInWorld.h"
#include "game/RunningGame.h"

using namespace engine;

using Game = RunningGame;

TEST(GameFlow, LoadingHandsOverToHomeWhereTheLoaderMakesTheManagers) {
  Game g;
  ASSERT_TRUE(g.world.StepUntil([] { return SceneManager::GetActiveScene().name() == "Home"; }, 120));
  EXPECT_TRUE(BackgroundMusic::instance);
  EXPECT_TRUE(LocalizationManager::instance);
  EXPECT_TRUE(ScreenLoader::instance);
  EXPECT_TRUE(SettingsManager::instance);
  ASSERT_TRUE(SettingsManager::s);
  EXPECT_EQ(SettingsManager::s->appStore, 1);
  EXPECT_TRUE(OneShotSound::instance);
  EXPECT_TRUE(MoreGamesManger::instance);
  EXPECT_EQ(Application::targetFrameRate(), 60);
  EXPECT_FALSE(Application::multiTouchEnabled());
  // The managers were made once and outlive the screen.
  g.world.Step();
  EXPECT_EQ(FindObjectsOfType<ScreenLoader>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<MoreGamesManger>().size(), 1u);
}

// The home screen's top buttons: the more-games page opens at once, the parents' page behind
// the gate; the rate-us button waits until the player has played enough.
TEST(GameFlow, TheHomeScreensButtonsOpenTheWindows) {
  Game g;
  ASSERT_TRUE(g.WaitForScene("Home"));
  g.world.Step();
  EXPECT_EQ(g.world.Find("Canvas/Content/RateUs"), nullptr) << "not offered on a first visit";
  g.world.Tap(g.CenterOf("Canvas/Content/MoreGamesButton"));
  GameObject* page = WindowManager::instance->transform()->Find("MoreGames")->gameObject();
  ASSERT_NE(page, nullptr);
  page->GetComponent<Window>()->CloseWindow();
  g.world.Tap(g.CenterOf("Canvas/Content/ForParentsButton"));
  ASSERT_TRUE(
      g.world.StepUntil([] { return WindowManager::instance->parentalControl->GetComponent<Image>()->enabled(); }, 60));
  EXPECT_EQ(WindowManager::instance->transform()->Find("ForParents"), nullptr) << "only behind the gate";
}

TEST(GameFlow, ButtonsMoveThroughEveryScreenAndTheCharacterIsCarriedToThePhoto) {
  Game g;
  ASSERT_TRUE(g.WaitForScene("Home"));
  g.world.Tap(g.CenterOf("Canvas/Content/PlayButton"));
  ASSERT_TRUE(g.WaitForScene("Select"));
  g.world.Tap(g.CenterOf("Canvas/Content/Character1"));
  ASSERT_TRUE(g.WaitForScene("Salon"));
  g.world.StepSeconds(2.0);  // the slide and the walk-in settle
  Ref<GameObject> character(g.world.Find("Canvas/Content/Character"));
  ASSERT_TRUE(character);
  // The photo asks for the gallery first; allowed, it moves on.
  g.world.Tap(g.CenterOf("Canvas/Content/SnapshotButton"));
  g.world.Step(2);
  g.world.Tap(g.CenterOf("Canvas/Content/PanelPermission/Card/AllowButton"));
  ASSERT_TRUE(g.WaitForScene("Photo"));
  ASSERT_TRUE(character);  // carried, not destroyed with the salon
  EXPECT_EQ(character->scene().name(), "Photo");
  EXPECT_EQ(character->transform()->parent()->gameObject()->name, "Frame") << "framed for the photo";
  const int photoWarnings = g.world.Logs().Count("[Photo] no character came with the move into the photo screen");
  ASSERT_TRUE(g.PlayAgainFromPhoto());
  EXPECT_FALSE(character) << "it stays with the photo screen, which is gone";
  EXPECT_EQ(g.world.Logs().Count("[Photo] no character came with the move into the photo screen"), photoWarnings)
      << "the photo screen, leaving, does not take the home screen's arrival for its own";

  // Every resource the game asked for on the way exists in the build.
  std::string missing;
  for (auto& r : Resources::MissingRequests()) missing += r.type + " " + r.path + "\n";
  EXPECT_TRUE(missing.empty()) << missing;
  EXPECT_FALSE(Resources::Requests().empty());
}

// Every visit to the home screen builds its Loader again; the managers it makes must stay one of
// each, whether the visit comes back by the select screen's back button or round the whole game.
TEST(GameFlow, LaterVisitsToHomeMakeNoSecondCopyOfAnyManager) {
  Game g;
  auto counts = [] {
    return std::vector<size_t>{
        FindObjectsOfType<BackgroundMusic>().size(), FindObjectsOfType<LocalizationManager>().size(),
        FindObjectsOfType<ScreenLoader>().size(),    FindObjectsOfType<SettingsManager>().size(),
        FindObjectsOfType<OneShotSound>().size(),    FindObjectsOfType<WindowManager>().size()};
  };
  const std::vector<size_t> one(6, 1);
  ASSERT_TRUE(g.WaitForScene("Home"));
  EXPECT_EQ(counts(), one);
  const Ref<ScreenLoader> loader(ScreenLoader::instance.get());
  const Ref<WindowManager> windows(WindowManager::instance.get());

  // Second visit: home, select, back home.
  ASSERT_TRUE(g.Move("PlayButton", "Select"));
  ASSERT_TRUE(g.Move("BackButton", "Home"));
  g.world.Step(2);
  EXPECT_EQ(counts(), one);

  // Third visit: round the whole game.
  ASSERT_TRUE(g.Move("PlayButton", "Select"));
  ASSERT_TRUE(g.Move("Character1", "Salon"));
  g.world.Tap(g.CenterOf("Canvas/Content/SnapshotButton"));  // the gallery popup first
  g.world.Step(2);
  ASSERT_TRUE(g.Move("PanelPermission/Card/AllowButton", "Photo"));
  ASSERT_TRUE(g.PlayAgainFromPhoto());
  g.world.Step(2);
  EXPECT_EQ(counts(), one);
  // The first ones are still the ones in charge.
  EXPECT_EQ(ScreenLoader::instance.get(), loader.get());
  EXPECT_EQ(WindowManager::instance.get(), windows.get());
}
