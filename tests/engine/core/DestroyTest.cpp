/*
 * Checks what destroying, copying and restructuring objects does to them and to the handles that
 * point at them. Destroy() first marks its target, whose hooks and messages stop at once; the
 * object itself goes in the destruction step at the end of a frame, after which Ref handles read
 * null. The Destroy tests therefore make their change, step the world and look at what is left.
 */
#include <gtest/gtest.h>

#include "HookRecorder.h"
#include "engine/core/EngineCore.h"
#include "engine/core/Objects.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using testing_support::HookRecorder;
using testing_support::Journal;

namespace {
struct Target : HookRecorder {
  ENGINE_COMPONENT(Target, HookRecorder)
 public:
  int steps = 0;
  Routine Tick() {
    for (;;) {
      co_await NextFrame();
      ++steps;
    }
  }
};

// Runs first in the frame (created first) and destroys the target in its Update.
struct Killer : Behaviour {
  ENGINE_COMPONENT(Killer, Behaviour)
 public:
  Ref<GameObject> victim;
  bool armed = false;
  bool foundDuringFrame = false;
  void Update() override {
    if (!armed || !victim) return;
    armed = false;
    Destroy(victim.get());
    // Looked up by name right after Destroy(), in the same Update, to show that the object stays
    // registered until the frame's end.
    foundDuringFrame = GameObject::Find(victim->name) != nullptr;
  }
};
}  // namespace

TEST(Destroy, DeferredToTheEndOfTheFrameWithNothingReachingTheTarget) {
  Journal j;
  TestWorld world;
  Killer* killer = nullptr;
  Target* t = nullptr;
  world.StartWithScene("Main", [&] {
    killer = GameObject::Create("killer")->AddComponent<Killer>();
    t = GameObject::Create("victim")->AddComponent<Target>();
    t->journal = &j;
  });
  world.Step();
  t->StartRoutine(t->Tick());
  t->Invoke("Ping", 0.f);  // due in this coming frame
  Ref<GameObject> handle(t->gameObject());
  killer->victim = handle;
  killer->armed = true;
  // The first step already wrote r.Update and r.LateUpdate, which would make the checks below
  // fail.
  j.lines.clear();
  int stepsBefore = t->steps;
  world.Step();
  EXPECT_TRUE(killer->foundDuringFrame);  // lookups still find it until the destruction step
  EXPECT_FALSE(j.Has("r.Update"));
  EXPECT_FALSE(j.Has("r.LateUpdate"));
  EXPECT_FALSE(j.Has("r.Ping"));
  EXPECT_TRUE(j.Has("r.OnDisable"));
  EXPECT_TRUE(j.Has("r.OnDestroy"));
  EXPECT_EQ(handle.get(), nullptr);
  (void)stepsBefore;
}

TEST(Destroy, ChildMovedOutOfADestroyedHierarchySurvives) {
  TestWorld world;
  world.StartWithScene("Main", [] {});
  auto* parent = GameObject::Create("parent");
  auto* keep = GameObject::Create("keep", parent->transform());
  auto* lose = GameObject::Create("lose", parent->transform());
  Ref<GameObject> keepRef(keep), loseRef(lose), parentRef(parent);
  // The mark reaches the children at once, though only the parent is passed in; moving one out
  // before the step takes the mark off again.
  Destroy(parent);
  EXPECT_TRUE(keep->IsDestroying());
  keep->transform()->SetParent(nullptr);
  EXPECT_FALSE(keep->IsDestroying());
  world.Step();
  EXPECT_TRUE(keepRef);
  EXPECT_FALSE(loseRef);
  EXPECT_FALSE(parentRef);
}

TEST(Destroy, ComponentDestroyedBeforeItsFirstFrameNeverStarts) {
  Journal j;
  TestWorld world;
  world.StartWithScene("Main", [] {});
  auto* r = GameObject::Create("x")->AddComponent<HookRecorder>();
  // Awake has already run inside AddComponent, so OnDestroy is due even though Start never
  // happens.
  r->journal = &j;
  Destroy(r);
  world.Step(2);
  EXPECT_FALSE(j.Has("r.Start"));
  EXPECT_FALSE(j.Has("r.Update"));
  EXPECT_TRUE(j.Has("r.OnDestroy"));
}

TEST(Destroy, DelayedDestroyWaitsForGameTime) {
  TestWorld world;
  world.StartWithScene("Main", [] {});
  Ref<GameObject> g(GameObject::Create("x"));
  Destroy(g.get(), 0.5f);
  // 29 frames are 0.483 s, just short of the delay, so the handle is still valid.
  world.Step(29);
  EXPECT_TRUE(g);
  world.Step(1);  // 30 frames of 1/60 s
  EXPECT_FALSE(g);
}

namespace {
// Covers the handle cases a copy must deal with: inside the copied tree, outside it and within a
// container, plus a plain value.
struct Holder : Behaviour {
  ENGINE_COMPONENT(Holder, Behaviour)
 public:
  Ref<GameObject> inside;
  Ref<GameObject> outside;
  std::vector<Ref<Transform>> list;
  int value = 0;
};
}  // namespace

TEST(Instantiate, HandlesInsideTheCopyAreRemappedAndOutsideOnesKept) {
  TestWorld world;
  world.StartWithScene("Main", [] {});
  auto* outsider = GameObject::Create("outsider");
  auto* tmpl = GameObject::CreateTemplate("Item");
  auto* child = GameObject::Create("child", tmpl->transform());
  auto* h = tmpl->AddComponent<Holder>();
  h->inside = child;
  h->outside = outsider;
  h->list = {Ref<Transform>(child->transform())};
  h->value = 7;
  EXPECT_FALSE(h->HasAwoken());  // templates are dormant

  auto* copy = Instantiate(tmpl);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "Item(Clone)");
  auto* hc = copy->GetComponent<Holder>();
  ASSERT_NE(hc, nullptr);
  EXPECT_TRUE(hc->HasAwoken());
  EXPECT_EQ(hc->value, 7);
  ASSERT_EQ(copy->transform()->childCount(), 1);
  // Reached through the copy's own transform, independently of the handle, so the checks below
  // tell a remapped handle from one still aimed at the template.
  GameObject* copiedChild = copy->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(hc->inside.get(), copiedChild);
  EXPECT_NE(hc->inside.get(), child);
  EXPECT_EQ(hc->outside.get(), outsider);
  EXPECT_EQ(hc->list[0].get(), copiedChild->transform());
  // The template itself is untouched.
  EXPECT_EQ(h->inside.get(), child);
}

TEST(Instantiate, PoseAppliedBeforeAwakeAndWorldPositionKeptUnderAParent) {
  TestWorld world;
  world.StartWithScene("Main", [] {});
  auto* parent = GameObject::Create("parent");
  parent->transform()->SetPosition({100, 50, 0});
  parent->transform()->SetLocalScale({2, 2, 1});
  auto* tmpl = GameObject::CreateTemplate("T");
  tmpl->transform()->SetPosition({10, 20, 0});
  // With true the world position is kept: x stays 10, which under this parent is a local x of (10
  // - 100) / 2 = -45.
  auto* copy = Instantiate(tmpl, parent->transform(), true);
  EXPECT_NEAR(copy->transform()->position().x, 10, 1e-4);
  EXPECT_NEAR(copy->transform()->position().y, 20, 1e-4);
  // With false the template's 10 is taken as local: doubled by the parent's scale and moved by
  // 100, it lands at 120.
  auto* local = Instantiate(tmpl, parent->transform(), false);
  EXPECT_NEAR(local->transform()->position().x, 100 + 2 * 10, 1e-4);
}

TEST(Hierarchy, VersionMovesWithEveryStructuralChange) {
  TestWorld world;
  world.StartWithScene("Main", [] {});
  auto& core = world.Core();
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  HookRecorder* r = nullptr;
  // The order matters, as later steps use what earlier ones made: b must sit under a before it is
  // reordered, and r is set only when the component is added. b is a's only child, so the version
  // must rise even though its index cannot change.
  const Step steps[] = {
      {"create", [] { GameObject::Create("c"); }},
      {"reparent", [&] { b->transform()->SetParent(a->transform()); }},
      {"sibling order", [&] { b->transform()->SetAsFirstSibling(); }},
      {"deactivate", [&] { a->SetActive(false); }},
      {"activate", [&] { a->SetActive(true); }},
      {"add component", [&] { r = a->AddComponent<HookRecorder>(); }},
      {"disable", [&] { r->SetEnabled(false); }},
      {"destroy",
       [&] {
         // Destruction is deferred, so the step is needed for the removal to fall between the two
         // version readings.
         Destroy(b);
         world.Step();
       }},
  };
  for (auto& s : steps) {
    SCOPED_TRACE(s.what);
    uint64_t before = core.HierarchyVersion();
    s.change();
    EXPECT_GT(core.HierarchyVersion(), before);
  }
  uint64_t still = core.HierarchyVersion();
  a->transform()->SetLocalPosition({5, 5, 0});  // a move is not a structural change
  EXPECT_EQ(core.HierarchyVersion(), still);
}
