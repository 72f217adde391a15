/*
 * Runs the home screen inside a whole game world and checks its banner layout, its way on to the
 * select screen and the gate before the parents' page. The layout test catches the screen's pose
 * as the scene loads, lets the first frame lay it out, then undoes the layout and compares all
 * three states. The other two tests tap real buttons in a running game and watch the screen loader
 * or the window manager for the result.
 */
#include "Scripts/Shell/Screens/HomeManager.h"

#include <gtest/gtest.h>

#include <string>

#include "Scenes/GameBuild.h"
#include "Scripts/Shell/Windows/ParentalControl.h"
#include "Scripts/Shell/Windows/WindowManager.h"
#include "engine/core/Objects.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/GameWorld.h"
#include "game/RunningGame.h"
#include "platform/testing/StandInWorld.h"

using namespace engine;

namespace {

// Held by value, so a pose taken earlier stays as it was while the live objects move on.
struct Pose {
  Vector3 logoPosition, logoScale, presenterScale;
};
// Local values are read, so the expected shifts are in the parent's units and not in screen
// pixels.
Pose PoseOf(const HomeManager& home) {
  return {home.logo->transform()->localPosition(), home.logo->transform()->localScale(),
          home.presenter->transform()->localScale()};
}
void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3) << what;
  EXPECT_NEAR(a.z, b.z, 1e-3) << what;
}

}  // namespace

// The home screen at four shapes, laid out for a banner by the screen base's first-frame step:
// exactly 0.5 is very tall, exactly 0.625 tall, and only wider screens shrink the presenter.
// Laying out without a banner puts everything back.
TEST(HomeManager, TheBannerLayoutFollowsTheScreensShapeAndIsUndoneWithoutABanner) {
  struct Case {
    int width, height;
    const char* line;
    float logoDown, logoScale, presenterScale;
  };
  // Width over height is 0.5, 0.5625, 0.625 and 0.75, so both limits are met exactly and a value
  // beyond each is tried as well.
  const Case cases[] = {{1080, 2160, "very tall", 100, 1, 1},
                        {1080, 1920, "tall", 70, 0.9f, 1},
                        {1200, 1920, "tall", 70, 0.9f, 1},
                        {1536, 2048, "not tall", 135, 0.77f, 0.9f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    platform::StandInWorld world(GameWorldOptions(TestWorld::Options{.width = c.width, .height = c.height}));
    // The pose the scene gave, before any first frame.
    Pose built{};
    HomeManager* home = nullptr;
    // The callback runs on the scene's load, ahead of the first-frame step, which is the only
    // chance to see the unchanged pose. Other scenes loaded on the way are passed over by name.
    const int token = SceneManager::sceneLoaded.Add([&](Scene scene, LoadSceneMode) {
      if (scene.name() != "Home") return;
      home = FindObjectOfType<HomeManager>();
      if (home) built = PoseOf(*home);
    });
    world.SetBuildList(GameBuild::BuildList());
    GameBuild::RegisterStartupHooks();
    world.LoadFirstScene();
    ASSERT_TRUE(world.StepUntil([&] { return home != nullptr; }, 300));
    // The callback refers to locals of this round, so it must be gone before they are.
    SceneManager::sceneLoaded.Remove(token);
    world.Step();  // the first frame

    EXPECT_EQ(world.Logs().Count("Calling GameScene............"), 1);
    EXPECT_EQ(world.Logs().Count("Calling PrepareForBannerView............."), 1);
    // In the "very tall" case the line "tall" must count 0, so the count has to go by whole lines,
    // not by parts of them. The std::string makes the comparison one of text instead of pointers.
    for (const char* line : {"very tall", "tall", "not tall"})
      EXPECT_EQ(world.Logs().Count(line), std::string(line) == c.line ? 1 : 0) << line;
    const Pose banner = PoseOf(*home);
    // Expected values are relative to the built pose: at 1536x2048 the logo sits 135 lower at 0.77
    // of its built scale, and the presenter has 0.9 of its own.
    ExpectNear(banner.logoPosition, built.logoPosition - Vector3(0, c.logoDown, 0), "logo position");
    ExpectNear(banner.logoScale, built.logoScale * c.logoScale, "logo scale");
    ExpectNear(banner.presenterScale, built.presenterScale * c.presenterScale, "presenter scale");

    // Called on the same, already laid out screen, so the pose must return to the built one and
    // not merely stay at the banner's.
    EXPECT_TRUE(home->PrepareForBannerView(false));
    const Pose undone = PoseOf(*home);
    ExpectNear(undone.logoPosition, built.logoPosition, "logo position undone");
    ExpectNear(undone.logoScale, built.logoScale, "logo scale undone");
    ExpectNear(undone.presenterScale, built.presenterScale, "presenter scale undone");
  }
}

// Play slides on to the select screen, one index up, coming in from the right.
TEST(HomeManager, PlaySlidesOnToTheSelectScreen) {
  RunningGame game;
  ASSERT_TRUE(game.WaitForScene("Home"));
  game.world.Tap(game.CenterOf("Canvas/Content/PlayButton"));
  ASSERT_TRUE(ScreenLoader::instance->isLoadingScreen);
  ASSERT_TRUE(game.world.StepUntil([] { return SceneManager::GetActiveScene().name() == "Select"; }, 10));
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 2);
  Canvas* canvas = ScreenLoader::getCurrentCanvas();
  ASSERT_NE(canvas, nullptr);
  // Has to be read as soon as the scene becomes active, while the new content is still off the
  // right edge; the wait for the settled scene comes after it.
  EXPECT_GT(canvas->transform()->GetChild(0)->position().x, Screen::width()) << "a slide from the right";
  ASSERT_TRUE(game.WaitForScene("Select"));
}

// The parents' button asks the gate first; only the right answer opens their page.
TEST(HomeManager, TheParentsPageOpensOnlyBehindTheGate) {
  for (bool right : {false, true}) {
    SCOPED_TRACE(right ? "right answer" : "wrong answer");
    RunningGame game;
    ASSERT_TRUE(game.WaitForScene("Home"));
    game.world.Tap(game.CenterOf("Canvas/Content/ForParentsButton"));
    ParentalControl* gate = WindowManager::instance->parentalControl.get();
    ASSERT_TRUE(game.world.StepUntil([&] { return gate->IsShown(); }, 60));
    // With the gate up and unanswered, the page must not even exist under the window manager.
    EXPECT_EQ(WindowManager::instance->transform()->Find("ForParents"), nullptr);
    const size_t slot = static_cast<size_t>(gate->correctAnswerIndex);
    // The wrong answer is the button after the right one, wrapping at the end: with 3 buttons and
    // the right one at 2, (2 + 1) % 3 taps button 0.
    const size_t answer = right ? slot : (slot + 1) % gate->answersButtons.size();
    game.world.Tap(game.CenterOf(gate->answersButtons[answer]->gameObject()));
    EXPECT_FALSE(gate->IsShown());
    Transform* page = WindowManager::instance->transform()->Find(HomeManager::kForParentsWindow);
    // After a wrong answer the page may be absent or just inactive; the null test comes first so
    // that an absent page is not asked for its object.
    EXPECT_EQ(page != nullptr && page->gameObject()->activeInHierarchy(), right);
  }
}
