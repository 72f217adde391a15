// Each screen of the game drawn with image copies and as triangles only: the two frames agree
// within the tolerance stated in FrameCompare.
#include <gtest/gtest.h>

#include <string>

#include "Scenes/GameBuild.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/FrameCompare.h"
#include "game/GameWorld.h"
#include "platform/testing/StandInWorld.h"

using namespace engine;

TEST(ScreensDrawnBothWays, EveryScreenLooksTheSameEitherWay) {
  platform::StandInWorld world{GameWorldOptions()};
  world.SetBuildList(GameBuild::BuildList());
  GameBuild::RegisterStartupHooks();
  world.LoadFirstScene();
  world.Step();
  for (const SceneBuildEntry& entry : GameBuild::BuildList()) {
    SCOPED_TRACE(entry.name);
    if (entry.name != "Loading") {
      SceneManager::LoadScene(entry.name);
      ASSERT_TRUE(world.StepUntil([&] { return SceneManager::GetActiveScene().name() == entry.name; }, 30));
      world.Step(90);  // moves into place have ended
    }
    const auto both = FrameCompare::DrawBothWays();
    ASSERT_TRUE(both.copies && both.triangles);
    const auto d = FrameCompare::Compare(*both.copies, *both.triangles);
    EXPECT_LE(d.shareOver, FrameCompare::kShareLimit) << d.Describe();
  }
}
