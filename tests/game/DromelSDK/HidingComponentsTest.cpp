/*
 * Enables two hiding components on one holder and samples their targets just before and after each
 * is due back, once with game time running and once with it stopped. Each case builds its own
 * world, and the time scale is set before the holder is enabled.
 */
#include <gtest/gtest.h>

#include "DromelSDK/AutoDeactivateThenReactivate.h"
#include "DromelSDK/DeActiveAndActive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/GameWorld.h"
#include "platform/testing/StandInWorld.h"

namespace {

// AutoDeactivateThenReactivate hides its target for `delay` real seconds, DeActiveAndActive for
// 3 s of game time: with the game's time held only the first one comes back.
TEST(HidingComponents, EachEnableHidesTheTargetForAWhileInItsOwnTime) {
  struct Case {
    const char* name;
    float timeScale;
    bool realBackAt2, gameBackAt3;
  };
  for (const Case& c : {Case{"game time running", 1, true, true}, Case{"game time held", 0, true, false}}) {
    SCOPED_TRACE(c.name);
    platform::StandInWorld world{GameWorldOptions({.stepNs = 15'625'000})};
    engine::Ref<engine::GameObject> real, game;
    engine::Ref<engine::GameObject> holder;
    world.StartWithScene("Main", [&] {
      holder = engine::GameObject::Create("Holder");
      // The holder stays inactive while it is set up, so neither component's enable step runs
      // before its target and delay are assigned.
      holder->SetActive(false);
      real = engine::GameObject::Create("RealTarget");
      game = engine::GameObject::Create("GameTarget");
      auto* a = holder->AddComponent<AutoDeactivateThenReactivate>();
      a->targetObject = real.get();
      a->delay = 2;
      holder->AddComponent<DeActiveAndActive>()->ObjectTarget = game.get();
    });
    engine::Time::SetTimeScale(c.timeScale);
    holder->SetActive(true);
    EXPECT_FALSE(real->activeSelf());
    EXPECT_FALSE(game->activeSelf());
    // The samples fall at 1.9, 2.1 and 3.1 s, clear of the 2 s and 3 s limits, so frame rounding
    // cannot decide the result.
    world.StepSeconds(1.9);
    EXPECT_FALSE(real->activeSelf());
    world.StepSeconds(0.2);
    EXPECT_EQ(real->activeSelf(), c.realBackAt2);
    EXPECT_FALSE(game->activeSelf());
    world.StepSeconds(1);
    // At time scale 0 the 3 s of game time never pass, so this target is still hidden.
    EXPECT_EQ(game->activeSelf(), c.gameBackAt3);
    world.Quit();
  }
}

}  // namespace
