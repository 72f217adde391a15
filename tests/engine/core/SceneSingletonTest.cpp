/*
 * Tests the claim that makes one manager the shared instance and decides what becomes of later
 * copies. ProbeManager claims in Awake and releases in OnDestroy, and its static rule and keep are
 * read when it claims, so a test sets them before MakeProbe. The tests then look at the scene the
 * object is in, whether it outlives the frame and what instance refers to.
 */
#include "engine/core/SceneSingleton.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Statics.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using LaterCopy = SceneSingleton::LaterCopy;

namespace {
// A manager whose rule the test picks before it wakes.
class ProbeManager : public Behaviour {
  ENGINE_COMPONENT(ProbeManager, Behaviour)

 public:
  static inline Ref<ProbeManager> instance;
  static inline LaterCopy rule = LaterCopy::Destroy;
  static inline bool keep = true;
  bool claimed = false;

  void Awake() override { claimed = SceneSingleton::Claim(instance, this, rule, keep); }
  // Runs for copies as well, so Release has to leave the instance alone when the caller does not
  // hold it.
  void OnDestroy() override { SceneSingleton::Release(instance, this); }
};

bool InPersistentScene(const GameObject* go) {
  return EngineCore::Get().SceneOf(go) == EngineCore::Get().Scenes().Persistent();
}

// Awake has run by the time AddComponent returns, so claimed can be read at once.
ProbeManager* MakeProbe(const std::string& name) { return GameObject::Create(name)->AddComponent<ProbeManager>(); }
}  // namespace

TEST(SceneSingleton, LaterCopiesFollowTheirManagersRule) {
  struct Case {
    LaterCopy rule;
    bool copyMoved;  // in the persistent scene in the frame it woke
    bool copyLives;  // after the frame's end
  };
  const Case cases[] = {
      {LaterCopy::Destroy, false, false},
      {LaterCopy::MoveThenDestroy, true, false},
      {LaterCopy::Stay, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.rule));
    // The statics outlast a world, so the first probe can claim here only if the instance of the
    // case before was let go.
    TestWorld world;
    world.StartWithScene("Home", [] {});
    ProbeManager::rule = c.rule;
    ProbeManager::keep = true;
    ProbeManager* first = MakeProbe("First");
    EXPECT_TRUE(first->claimed);
    EXPECT_TRUE(InPersistentScene(first->gameObject()));

    ProbeManager* second = MakeProbe("Second");
    // A Ref turns false once its object is destroyed, while the raw pointer second must not be
    // used after the step in the cases where the copy goes.
    Ref<GameObject> copy = second->gameObject();
    EXPECT_FALSE(second->claimed);
    EXPECT_EQ(InPersistentScene(second->gameObject()), c.copyMoved);
    world.Step();
    EXPECT_EQ(static_cast<bool>(copy), c.copyLives);
    EXPECT_EQ(ProbeManager::instance.get(), first);
  }
}

TEST(SceneSingleton, AnInstanceLeftInItsSceneGoesWithIt) {
  TestWorld world;
  world.SetBuildList({SceneBuildEntry{"Home", [] {}}, SceneBuildEntry{"Next", [] {}}});
  world.LoadFirstScene();
  world.Step();
  ProbeManager::rule = LaterCopy::Destroy;
  ProbeManager::keep = false;
  ProbeManager* first = MakeProbe("First");
  EXPECT_FALSE(InPersistentScene(first->gameObject()));
  SceneManager::LoadScene("Next");
  world.Step(2);
  ProbeManager::keep = true;
  EXPECT_FALSE(ProbeManager::instance) << "released when its scene went";
  ProbeManager* next = MakeProbe("Next manager");
  EXPECT_TRUE(next->claimed);
}

TEST(SceneSingleton, ReleaseForgetsOnlyTheInstanceAndTheResetEmptiesIt) {
  TestWorld world;
  world.StartWithScene("Home", [] {});
  ProbeManager::rule = LaterCopy::Stay;
  ProbeManager::keep = true;
  ProbeManager* first = MakeProbe("First");
  ProbeManager* second = MakeProbe("Second");
  SceneSingleton::Release(ProbeManager::instance, second);
  EXPECT_EQ(ProbeManager::instance.get(), first) << "a second copy going leaves the instance";
  // Emptied in the destruction hook, before the object's handles go null with it.
  SceneSingleton::Release(ProbeManager::instance, first);
  EXPECT_FALSE(ProbeManager::instance);

  // first and second still exist under Stay, yet the claim succeeds because the instance is empty.
  ProbeManager* third = MakeProbe("Third");
  ASSERT_EQ(ProbeManager::instance.get(), third);
  Statics::ResetAll();
  EXPECT_FALSE(ProbeManager::instance);
}
