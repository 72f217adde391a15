/*
 * Checks 2D colliders inside a TestWorld: the enter, stay and exit calls of overlapping pairs, and
 * point queries through turned and scaled transforms. Pairs are worked out in the fixed physics
 * step, so the trigger tests move or end an object, step the world, then compare the lines that
 * TriggerLog components wrote into one shared list. Point queries need no step and see transforms
 * as they currently are. Lists are compared in order, so the order of calls and hits is part of
 * what is checked.
 */
#include "engine/physics/Collider2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

// One fixed step (0.02 s) per frame.
constexpr std::int64_t kStep = 20'000'000;

// Writes "<object>: enter|stay|exit <other>" for every trigger call it gets.
class TriggerLog : public Behaviour {
  ENGINE_COMPONENT(TriggerLog, Behaviour)
 public:
  // Not owned. It must be set before the first trigger call, because Write uses it unchecked;
  // sharing one list between objects records the order of calls across them.
  std::vector<std::string>* out = nullptr;
  void OnTriggerEnter2D(Collider2D* other) override { Write("enter", other); }
  void OnTriggerStay2D(Collider2D* other) override { Write("stay", other); }
  void OnTriggerExit2D(Collider2D* other) override { Write("exit", other); }

 private:
  // other is null when the other collider was removed before the exit could be delivered, and the
  // line then ends in "(gone)".
  void Write(const char* what, Collider2D* other) {
    out->push_back(gameObject()->name + ": " + what + " " + (other ? other->gameObject()->name : "(gone)"));
  }
};

// The zone is a trigger box covering 450 to 550 on both axes; the item is a plain circle of radius
// 10 that starts well away from it.
struct TriggerFixture : ::testing::Test {
  std::vector<std::string> calls;
  GameObject* zone = nullptr;
  GameObject* item = nullptr;
  // Declared after calls and so destroyed before it: the list outlives the components that point
  // to it.
  TestWorld world{TestWorld::Options{.stepNs = kStep}};

  void SetUp() override {
    world.StartWithScene("Main", [this] {
      zone = GameObject::Create("Zone");
      auto* box = zone->AddComponent<BoxCollider2D>();
      box->SetSize({100, 100});
      box->SetIsTrigger(true);
      zone->AddComponent<TriggerLog>()->out = &calls;
      zone->transform()->SetPosition({500, 500, 0});
      item = GameObject::Create("Item");
      item->AddComponent<CircleCollider2D>()->SetRadius(10);
      item->AddComponent<TriggerLog>()->out = &calls;
    });
    calls.clear();
  }
  void MoveItem(float x, float y) { item->transform()->SetPosition({x, y, 0}); }
  // Returns the calls since the last Take and leaves the list empty for the next check.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

using Calls = std::vector<std::string>;

TEST_F(TriggerFixture, MovingInAndOutGivesOneEnterThenStaysThenOneExit) {
  world.Step();
  EXPECT_EQ(Take(), Calls{});
  // The circle's right edge is at 445 + 10 = 455, past the box's left edge at 450, while its
  // centre is still outside.
  MoveItem(445, 500);  // the circle's edge just reaches the box's
  world.Step();
  EXPECT_EQ(Take(), (Calls{"Zone: enter Item", "Item: enter Zone"})) << "a new pair gets its enter alone";
  world.Step(2);
  EXPECT_EQ(Take(), (Calls{"Zone: stay Item", "Item: stay Zone", "Zone: stay Item", "Item: stay Zone"}));
  MoveItem(300, 500);
  world.Step();
  EXPECT_EQ(Take(), (Calls{"Zone: exit Item", "Item: exit Zone"}));
  world.Step();
  EXPECT_EQ(Take(), Calls{});
}

TEST_F(TriggerFixture, FramesWithoutAFixedStepCallNothing) {
  // Frames now last 5 ms against a fixed step of 20 ms, so three frames run no physics and the
  // fourth completes a step.
  world.Core().Clock().SetStepNs(kStep / 4);
  MoveItem(500, 500);
  world.Step(3);
  EXPECT_EQ(Take(), Calls{});
  world.Step();
  EXPECT_EQ(Take(), (Calls{"Zone: enter Item", "Item: enter Zone"}));
}

TEST_F(TriggerFixture, EndingAColliderEndsItsPairsAtTheNextStep) {
  struct Case {
    const char* what;
    std::function<void(GameObject* item)> end;
    Calls expected;
  };
  // The pair is still open when the object goes, since no physics ran in that frame, so the exit
  // at the next full step has no collider left to pass.
  auto destroyAndSweep = [this](GameObject* g) {
    Destroy(g);
    world.Core().Clock().SetStepNs(1);  // a frame without a fixed step: its destruction step removes the object
    world.Step();
    world.Core().Clock().SetStepNs(kStep);
  };
  const Case cases[] = {
      {"collider disabled",
       [](GameObject* g) { g->GetComponent<Collider2D>()->SetEnabled(false); },
       {"Zone: exit Item", "Item: exit Zone"}},
      {"object deactivated", [](GameObject* g) { g->SetActive(false); }, {"Zone: exit Item", "Item: exit Zone"}},
      // Destroyed between frames: the exit comes before the destruction step, so the argument is
      // still there; the destroyed side is told nothing.
      {"object destroyed", [](GameObject* g) { Destroy(g); }, {"Zone: exit Item"}},
      {"collider destroyed", [](GameObject* g) { Destroy(g->GetComponent<Collider2D>()); }, {"Zone: exit Item"}},
      {"object gone before the step", destroyAndSweep, {"Zone: exit (gone)"}},
  };
  for (const auto& c : cases) {
    // Each case ends its item, so each starts with a new one. The fixture's own item stays at its
    // starting place, out of reach, and adds no calls.
    item = GameObject::Create("Item");
    item->AddComponent<CircleCollider2D>()->SetRadius(10);
    item->AddComponent<TriggerLog>()->out = &calls;
    // Some cases destroy the object before the clean-up below, which therefore goes through this
    // handle and not through item, which could dangle by then.
    Ref<GameObject> handle = item;
    MoveItem(500, 500);
    // The first step opens the pair and the second confirms it with a stay, so each case ends a
    // settled pair.
    world.Step(2);
    ASSERT_EQ(Take(), (Calls{"Zone: enter Item", "Item: enter Zone", "Zone: stay Item", "Item: stay Zone"})) << c.what;
    c.end(item);
    world.Step();
    EXPECT_EQ(Take(), c.expected) << c.what;
    // An exit comes once; a pair that has ended must stay silent.
    world.Step();
    EXPECT_EQ(Take(), Calls{}) << c.what;
    Destroy(handle);
    // Carries out the destruction and lets any exits it causes arrive, so that Take can drop them
    // before the next case.
    world.Step();
    Take();
  }
}

TEST_F(TriggerFixture, ADestroyedBehaviourGetsNoCallsFromItsDestroyOn) {
  MoveItem(500, 500);
  world.Step();
  Take();
  // Only the behaviour goes. The item's collider remains, so the pair lives on and the zone still
  // gets its stay.
  Destroy(item->GetComponent<TriggerLog>());
  world.Step();
  EXPECT_EQ(Take(), Calls{"Zone: stay Item"});
}

// A pair needs at least one trigger. Switching it on during an overlap gives an enter, not a stay,
// because no pair existed until then.
TEST_F(TriggerFixture, TwoPlainCollidersDoNotPair) {
  zone->GetComponent<Collider2D>()->SetIsTrigger(false);
  MoveItem(500, 500);
  world.Step();
  EXPECT_EQ(Take(), Calls{});
  zone->GetComponent<Collider2D>()->SetIsTrigger(true);
  world.Step();
  EXPECT_EQ(Take(), (Calls{"Zone: enter Item", "Item: enter Zone"}));
}

// A box turned 30 degrees on a child scaled (2, 1) under a turned parent: its corners in the world.
TEST(Collider2D, ARotatedBoxContainsPointsNearItsCornersThroughItsTransform) {
  BoxCollider2D* box = nullptr;
  TestWorld world;
  world.StartWithScene("Main", [&] {
    auto* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({200, 300, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 30});
    auto* child = GameObject::Create("Box", parent->transform());
    child->transform()->SetLocalScale({2, 1, 1});
    box = child->AddComponent<BoxCollider2D>();
    box->SetOffset({10, 0});
    box->SetSize({40, 20});  // local x -10..30, y -10..10; scaled x -20..60
  });
  const double a = 30.0 * std::numbers::pi / 180.0;
  // Works out the expected position without the engine: x and y are measured along the parent's
  // axes with the child's scale already applied, then turned by 30 degrees and moved by (200,
  // 300). world2(20, 0) is about (217.3, 310).
  auto world2 = [&](double x, double y) {
    return Vector2{static_cast<float>(200 + x * std::cos(a) - y * std::sin(a)),
                   static_cast<float>(300 + x * std::sin(a) + y * std::cos(a))};
  };
  struct Case {
    const char* what;
    Vector2 point;
    bool inside;
  };
  // The edge cases lie 1 unit inside or outside the scaled box. The unturned corner (259, 309) is
  // about (55.6, -21.7) in the parent's axes, below the box's lower edge at -10.
  const Case cases[] = {
      {"just inside the far top corner", world2(59, 9), true},
      {"just past the far top corner along x", world2(61, 9), false},
      {"just past the far top corner along y", world2(59, 11), false},
      {"just inside the near bottom corner", world2(-19, -9), true},
      {"just past the near bottom corner", world2(-21, -9), false},
      {"where the corner would be unturned", {259, 309}, false},
      {"the centre of the offset box", world2(20, 0), true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(box->OverlapPoint(c.point), c.inside) << c.what;
    const auto hits = Physics2D::OverlapPointAll(c.point);
    EXPECT_EQ(hits.size() == 1 && hits[0] == box, c.inside) << c.what;
  }
  // The current transform counts, with no physics step in between.
  box->transform()->parent()->SetLocalEulerAngles({0, 0, 0});
  // Without the turn the box covers x 180 to 260 and y 290 to 310, so the point that missed before
  // is now inside.
  EXPECT_EQ(Physics2D::OverlapPointAll({259, 309}).size(), 1u);
}

TEST(Collider2D, OverlapPointAllListsEnabledCollidersOfEveryKindInCreationOrder) {
  std::vector<Collider2D*> made;
  TestWorld world;
  world.StartWithScene("Main", [&] {
    auto* poly = GameObject::Create("Poly")->AddComponent<PolygonCollider2D>();
    poly->SetPoints({{-50, -50}, {50, -50}, {0, 50}});
    // A trigger is listed by point queries just like a plain collider.
    poly->SetIsTrigger(true);
    made.push_back(poly);
    made.push_back(GameObject::Create("Circle")->AddComponent<CircleCollider2D>());
    made.back()->SetEnabled(false);
    auto* circle = GameObject::Create("Big")->AddComponent<CircleCollider2D>();
    circle->SetRadius(20);
    made.push_back(circle);
  });
  EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}), (std::vector<Collider2D*>{made[0], made[2]}));
  // Inside the triangle's bounding box but not the triangle, which at y = 40 is only 5 wide on
  // each side of the centre.
  EXPECT_EQ(Physics2D::OverlapPointAll({40, 40}), (std::vector<Collider2D*>{}));
  // Once enabled, the circle takes its place by creation, between the other two, and not at the
  // end.
  made[1]->SetEnabled(true);
  EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}), (std::vector<Collider2D*>{made[0], made[1], made[2]}));
}

}  // namespace
}  // namespace engine
