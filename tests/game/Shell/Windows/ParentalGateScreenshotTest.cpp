#include <gtest/gtest.h>

#include "SavedFrame.h"
#include "Scenes/GameBuild.h"
#include "Scripts/Shell/Windows/ParentalControl.h"
#include "Scripts/Shell/Screens/ScreenLoader.h"
#include "Scripts/Shell/Windows/WindowManager.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"
#include "platform/testing/StandInWorld.h"
#include "game/GameWorld.h"

using namespace engine;

// The whole game up to the home screen, where the entry object has made the window manager; the
// parents' button's gate is then drawn over the home screen and saved as a picture.
TEST(ParentalGateScreenshot, TheOpenGateIsDrawnOverTheHomeScreen) {
  platform::StandInWorld world{GameWorldOptions()};
  world.SetBuildList(GameBuild::BuildList());
  GameBuild::RegisterStartupHooks();
  world.LoadFirstScene();
  ASSERT_TRUE(world.StepUntil(
      [] {
        return SceneManager::GetActiveScene().name() == "Home" && ScreenLoader::instance && WindowManager::instance;
      },
      600));
  world.Step(5);
  WindowManager* manager = WindowManager::instance.get();
  manager->OpenWindowWithPerentalControl("ForParents");
  ParentalControl* gate = manager->parentalControl.get();
  ASSERT_TRUE(world.StepUntil([&] { return gate->GetComponent<Image>()->enabled(); }, 60));
  world.Step(2);

  auto frame = SaveFrame(world, "parental-gate.png");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->width(), 1080);
  // The shade dims the home screen at the edges; the frame's cream body lights the middle.
  Color edge = frame->GetPixel(10, 10);
  Color middle = frame->GetPixel(540, 1100);
  EXPECT_LT(edge.r + edge.g + edge.b, middle.r + middle.g + middle.b);
}
