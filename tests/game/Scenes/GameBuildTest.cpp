#include "Scenes/GameBuild.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"
#include "game/GameWorld.h"

using namespace engine;

namespace {

TEST(GameBuild, TheGamesResourceRootsServeItsGeneratedArt) {
  TestWorld world{GameWorldOptions()};
  auto panel = Resources::Load<Sprite>("ui/windows/PANEL");
  ASSERT_TRUE(panel) << "generated art is built with the tests";
  EXPECT_GT(panel->border().x, 0);
  EXPECT_GT(Resources::LoadAll<AudioClip>("music").size(), 0u);
}

}  // namespace
