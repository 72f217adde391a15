/*
 * Checks that a world of colliders reports overlapping pairs as enter, stay and exit events.
 * Colliders are added, moved, switched and removed by id, but the events come only from Step,
 * which compares the pairs it finds now with those of the step before. The tests therefore step
 * once to set a starting state, change something and step again. Point queries, in contrast,
 * follow changes at once. A randomised test compares the pairs found with a plain check of every
 * pair.
 */
#include "engine/physics/TriggerWorld.h"

#include <gtest/gtest.h>

#include <random>

namespace engine {
namespace {

using P = TriggerPhase;

Pose2D At(float x, float y) { return Pose2D{{x, y}, 0.0f, {1, 1}}; }

// With the default size a box reaches 1 to each side of its centre, so two of them meet when their
// centres are at most 2 apart on both axes. The owner is separate from the collider's id, and the
// fixed true switches the collider on.
ColliderDesc Box(float x, float y, bool trigger, std::uint64_t owner, float size = 2.0f) {
  return ColliderDesc{Shape2D::Box({}, {size, size}), At(x, y), trigger, true, owner};
}

// Events written as (phase, a, b) for readable failures.
std::vector<std::tuple<P, ColliderId, ColliderId>> Brief(const std::vector<TriggerEvent>& events) {
  std::vector<std::tuple<P, ColliderId, ColliderId>> out;
  for (const auto& e : events) out.emplace_back(e.phase, e.a, e.b);
  return out;
}

TEST(TriggerWorld, MovingThroughATriggerGivesOneEnterStaysAndOneExit) {
  TriggerWorld world;
  world.Add(1, Box(0, 0, true, 100));
  world.Add(2, Box(10, 0, false, 200));
  EXPECT_TRUE(world.Step().empty());

  world.SetPose(2, At(1.5f, 0));
  const auto enter = world.Step();
  ASSERT_EQ(enter.size(), 1u) << "a new pair gets its enter alone";
  // The last two flags tell whether a or b has been removed; here both colliders still exist.
  EXPECT_EQ(enter[0], (TriggerEvent{P::Enter, 1, 2, 100, 200, false, false}));

  world.SetPose(2, At(-0.5f, 0.5f));
  // The decltype names Brief's return type. The parentheses around it are needed because braces do
  // not shield commas from the macro's argument splitting.
  EXPECT_EQ(Brief(world.Step()), (decltype(Brief({})){{P::Stay, 1, 2}}));
  // Nothing moved since the last step, yet the stay is repeated: it reports a lasting overlap, not
  // a movement.
  EXPECT_EQ(Brief(world.Step()), (decltype(Brief({})){{P::Stay, 1, 2}}));

  world.SetPose(2, At(-5, 0));
  EXPECT_EQ(Brief(world.Step()), (decltype(Brief({})){{P::Exit, 1, 2}}));
  EXPECT_TRUE(world.Step().empty());
}

TEST(TriggerWorld, PairsNeedATriggerAndTwoOwners) {
  TriggerWorld world;
  world.Add(1, Box(0, 0, false, 100));
  world.Add(2, Box(0.5f, 0, false, 200));  // two solid colliders: no trigger pair
  world.Add(3, Box(0, 0.5f, true, 100));   // same object as 1: never pairs with it
  // Pairs gives what the last Step found, so it is still empty here although 2 and 3 already
  // overlap.
  EXPECT_EQ(world.Pairs().size(), 0u);
  EXPECT_EQ(Brief(world.Step()), (decltype(Brief({})){{P::Enter, 2, 3}}));
  // A pair can begin without movement: 1 and 2 overlapped all along and only lacked a trigger. 1
  // and 3 still do not pair, as they share owner 100.
  world.SetTrigger(1, true);
  EXPECT_EQ(Brief(world.Step()), (decltype(Brief({})){{P::Enter, 1, 2}, {P::Stay, 2, 3}}));
}

TEST(TriggerWorld, OrdersExitsThenEntersThenStaysEachByIds) {
  TriggerWorld world;
  // The ids are added out of order, so insertion order cannot pass for sorted output. This is the
  // sole trigger, so every pair includes 5, and the lower id still comes first in an event, as in
  // (3, 5).
  world.Add(5, Box(0, 0, true, 5));
  world.Add(9, Box(1, 0, false, 9));
  world.Add(3, Box(-1, 0, false, 3));
  world.Add(7, Box(20, 0, false, 7));
  world.Add(4, Box(20, 1, false, 4));
  world.Add(8, Box(0, 1, false, 8));
  world.Step();  // (3,5) (5,8) (5,9)

  world.SetPose(9, At(30, 0));    // (5,9) ends
  world.SetPose(3, At(30, 0));    // (3,5) ends
  world.SetPose(7, At(0, -1));    // (5,7) begins
  world.SetPose(4, At(0.5f, 0));  // (4,5) begins
  const decltype(Brief({})) expected = {
      {P::Exit, 3, 5}, {P::Exit, 5, 9}, {P::Enter, 4, 5}, {P::Enter, 5, 7}, {P::Stay, 5, 8}};
  EXPECT_EQ(Brief(world.Step()), expected);
}

TEST(TriggerWorld, DisabledColliderEndsItsPairsForBothSides) {
  TriggerWorld world;
  world.Add(1, Box(0, 0, true, 100));
  world.Add(2, Box(1, 0, false, 200));
  world.Step();
  world.SetEnabled(2, false);
  // Box 2 also covers this point but drops out of queries as soon as it is disabled, while its
  // exit event waits for the next step.
  EXPECT_TRUE(world.OverlapPointAll({0.5f, 0.0f}) == std::vector<ColliderId>{1});
  const auto exit = world.Step();
  ASSERT_EQ(exit.size(), 1u);
  // Being disabled is not being removed, so both flags stay false.
  EXPECT_EQ(exit[0], (TriggerEvent{P::Exit, 1, 2, 100, 200, false, false}));
  EXPECT_TRUE(world.Step().empty());
  world.SetEnabled(2, true);
  EXPECT_EQ(Brief(world.Step()), (decltype(Brief({})){{P::Enter, 1, 2}}));
}

TEST(TriggerWorld, RemovedColliderEndsItsPairsFlaggedAsRemoved) {
  TriggerWorld world;
  world.Add(1, Box(0, 0, true, 100));
  world.Add(2, Box(1, 0, false, 200));
  world.Add(3, Box(-1, 0, false, 300));
  world.Step();
  world.Remove(1);
  const auto exits = world.Step();
  ASSERT_EQ(exits.size(), 2u);
  // The event still carries owner 100 although collider 1 is gone, so the other side can learn
  // whom it lost.
  EXPECT_EQ(exits[0], (TriggerEvent{P::Exit, 1, 2, 100, 200, true, false}));
  EXPECT_EQ(exits[1], (TriggerEvent{P::Exit, 1, 3, 100, 300, true, false}));
  EXPECT_TRUE(world.Step().empty());

  // Both sides gone before the step: nobody is left to tell.
  world.Add(4, Box(0, 0, true, 400));
  world.Step();
  world.Remove(2);
  world.Remove(4);
  const auto both = world.Step();
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0], (TriggerEvent{P::Exit, 2, 4, 200, 400, true, true}));
  // Collider 3 was not removed, so only the flag for 4 is set.
  EXPECT_EQ(both[1], (TriggerEvent{P::Exit, 3, 4, 300, 400, false, true}));
}

TEST(TriggerWorld, OverlapPointAllUsesCurrentPoses) {
  TriggerWorld world;
  world.Add(8, Box(0, 0, false, 1));
  world.Add(2, ColliderDesc{Shape2D::Circle({}, 1.0f), At(0.5f, 0), true, true, 2});
  world.Add(5, Box(10, 0, false, 3));
  world.Step();
  // Triggers and solid colliders are both found, and the ids come back sorted, not in the order
  // added.
  EXPECT_EQ(world.OverlapPointAll({0.5f, 0.5f}), (std::vector<ColliderId>{2, 8}));
  world.SetPose(5, At(0.5f, 0.5f));  // moved since the last step
  EXPECT_EQ(world.OverlapPointAll({0.5f, 0.5f}), (std::vector<ColliderId>{2, 5, 8}));
  EXPECT_TRUE(world.OverlapPointAll({50, 50}).empty());
}

// The broad phase must find exactly the pairs a test of every pair finds, however the bounds lie,
// also in later steps where some colliders moved, turned into triggers or were switched off and
// the others' pairs were carried over.
TEST(TriggerWorld, BroadPhaseFindsWhatEveryPairTestFinds) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(0.0f, 100.0f), size(0.5f, 8.0f), angle(0.0f, 360.0f), nudge(-3.0f, 3.0f);
  TriggerWorld world;
  // A mirror of the world's state, with id n at index n - 1. Changes are made here first and then
  // passed on, so both must stay in step.
  std::vector<ColliderDesc> all;
  for (ColliderId id = 1; id <= 500; ++id) {
    Shape2D shape = id % 3 == 0 ? Shape2D::Circle({0.5f, 0}, size(rng) / 2) : Shape2D::Box({}, {size(rng), size(rng)});
    // Each collider is its own owner, so the rule about shared owners never applies and the plain
    // check below can leave it out.
    ColliderDesc d{shape, Pose2D{{pos(rng), pos(rng)}, angle(rng), {1, id % 2 ? 1.0f : 1.5f}}, id % 4 == 0, true, id};
    all.push_back(d);
    world.Add(id, d);
  }
  for (int step = 0; step < 6; ++step) {
    if (step > 0) {
      for (ColliderId id = 1; id <= all.size(); ++id) {
        ColliderDesc& d = all[id - 1];
        // Four of the twelve outcomes change something, so about a third of the colliders are
        // touched in a step. The continue in the default case skips the setters too.
        switch (rng() % 12) {
          case 0: d.pose.position += glm::vec2(nudge(rng), nudge(rng)); break;  // dragged a little
          case 1: d.pose.position = {pos(rng), pos(rng)}; break;                // thrown across
          case 2: d.isTrigger = !d.isTrigger; break;
          case 3: d.enabled = !d.enabled; break;
          default: continue;  // left as it was: its pairs carry over
        }
        // All three are set though only one value changed, which also covers setting a value that
        // is already in place.
        world.SetPose(id, d.pose);
        world.SetTrigger(id, d.isTrigger);
        world.SetEnabled(id, d.enabled);
      }
    }
    world.Step();
    std::vector<std::pair<ColliderId, ColliderId>> expected;
    for (size_t i = 0; i < all.size(); ++i)
      for (size_t j = i + 1; j < all.size(); ++j)
        if (all[i].enabled && all[j].enabled && (all[i].isTrigger || all[j].isTrigger) &&
            all[i].shape.Overlaps(all[i].pose, all[j].shape, all[j].pose))
          expected.emplace_back(i + 1, j + 1);
    // Guards against a scene so sparse that two nearly empty lists would agree.
    EXPECT_GT(expected.size(), 20u);
    EXPECT_EQ(world.Pairs(), expected) << "step " << step;
  }
}

// Two pieces of the same rows, overlapping by half their width, and two touching off the pixel
// grid: each a pair from the first step.
TEST(TriggerWorld, BoxesAlignedOnAnAxisPair) {
  TriggerWorld world;
  const Shape2D rows = Shape2D::Box({}, {87, 111});
  // The first box spans x -14..73 and the second 30..117, with the same y range.
  world.Add(1, {rows, At(29.5f, 577.25f), true, true, 1});
  world.Add(2, {rows, At(73.5f, 577.25f), false, true, 2});
  const Shape2D touching = Shape2D::Box({}, {92, 113});
  world.Add(3, {touching, At(450.383759f, 1076.95959f), true, true, 3});
  world.Add(4, {touching, At(450.383759f + 92.0f, 1076.95959f), false, true, 4});
  EXPECT_EQ(Brief(world.Step()),
            (std::vector<std::tuple<P, ColliderId, ColliderId>>{{P::Enter, 1, 2}, {P::Enter, 3, 4}}));
}
}  // namespace
}  // namespace engine
