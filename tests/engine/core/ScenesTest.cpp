/*
 * Loads scenes by name, index and mode and checks hook order, progress, survival of kept objects
 * and how pending loads affect each other; one test covers saved preferences across a restart. A
 * scene in the build list is a name with a function that builds its objects, run when that scene
 * is loaded. A load call is a request that later frames carry out, so tests step the world before
 * looking at the result.
 */
#include <gtest/gtest.h>

#include "HookRecorder.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Preferences.h"
#include "engine/testing/EngineCoreTestAccess.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using testing_support::HookRecorder;
using testing_support::Journal;

namespace {
// Read when a scene is built, not when SceneWith is called, so it has to be set before the load.
// The recorders keep the pointer, so the Journal is declared before the world to outlive them.
Journal* gJ = nullptr;

std::function<void()> SceneWith(const std::string& objectName) {
  return [objectName] {
    auto* r = GameObject::Create(objectName)->AddComponent<HookRecorder>();
    // Awake is journalled too, although the journal is set after AddComponent: objects built here
    // wake only once the builder is done.
    r->journal = gJ;
    r->label = objectName;
  };
}

struct EntryRecorder : SceneLoadEntryPoint {
  std::vector<std::string> seen;
  AsyncOperationPtr LoadSceneAsyncNameIndexInternal(const std::string& name, int index, LoadSceneParameters p,
                                                    bool mustCompleteNextFrame) override {
    // Builds name#index plus marks for additive and synchronous loads; a load by name comes with
    // index -1, one by index with an empty name.
    seen.push_back(name + "#" + std::to_string(index) + (p.loadSceneMode == LoadSceneMode::Additive ? "+add" : "") +
                   (mustCompleteNextFrame ? "!sync" : ""));
    return DefaultLoad(name, index, p, mustCompleteNextFrame);
  }
};
}  // namespace

TEST(Scenes, AsyncLoadHoldsAtNinetyPercentThenActivatesInOrder) {
  Journal j;
  gJ = &j;
  TestWorld world;
  world.SetBuildList({{"Loading", SceneWith("old")}, {"Home", SceneWith("new")}});
  world.LoadFirstScene();
  world.Step();
  ASSERT_EQ(SceneManager::GetActiveScene().name(), "Loading");
  SceneManager::activeSceneChanged.Add(
      [&](Scene a, Scene b) { j.Add("activeSceneChanged " + a.name() + ">" + b.name()); });
  SceneManager::sceneLoaded.Add([&](Scene s, LoadSceneMode) { j.Add("sceneLoaded " + s.name()); });

  auto op = SceneManager::LoadSceneAsync(1);
  ASSERT_TRUE(op);
  op->SetAllowSceneActivation(false);
  op->completed.Add([&](AsyncOperation*) { j.Add("completed"); });
  EXPECT_FLOAT_EQ(op->progress(), 0.f);
  world.Step(5);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loading");
  // Drops what was written while the load was held, so only the activating frame is compared.
  j.lines.clear();
  op->SetAllowSceneActivation(true);
  world.Step();
  EXPECT_TRUE(op->isDone());
  auto strip = [](std::string s) { return s.substr(0, s.rfind('@')); };
  std::vector<std::string> got;
  for (auto& l : j.lines) got.push_back(l.find('@') != std::string::npos ? strip(l) : l);
  // The events and completed come after the new objects have woken but before their first Start,
  // within one frame.
  std::vector<std::string> expected = {"old.OnDisable", "old.OnDestroy", "new.Awake", "new.OnEnable",
                                       // The replaced scene is already unloaded: its handle no longer names it.
                                       "activeSceneChanged >Home", "sceneLoaded Home", "completed", "new.Start",
                                       "new.Update", "new.LateUpdate"};
  EXPECT_EQ(got, expected);
  gJ = nullptr;
}

TEST(Scenes, ReplacedEntryPointSeesEveryRequestedLoad) {
  TestWorld world;
  world.SetBuildList({{"Loading", [] {}}, {"Home", [] {}}, {"Select", [] {}}});
  auto entry = std::make_shared<EntryRecorder>();
  SceneManager::AddBeforeFirstSceneLoadHook([entry] { SceneManager::SetLoadEntryPoint(entry); });
  world.LoadFirstScene();
  world.Step();
  EXPECT_TRUE(entry->seen.empty());  // the engine's own first load does not pass through it
  SceneManager::LoadScene(1);
  SceneManager::LoadSceneAsync("Select");
  SceneManager::LoadSceneAsync(2, LoadSceneMode::Additive);
  world.Step(3);
  EXPECT_EQ(entry->seen, (std::vector<std::string>{"#1!sync", "Select#-1", "#2+add"}));
}

TEST(Scenes, PersistentObjectSurvivesThreeLoadsAndSceneObjectsDoNot) {
  TestWorld world;
  world.SetBuildList({{"A", [] { GameObject::Create("inA"); }}, {"B", [] { GameObject::Create("inB"); }}});
  world.LoadFirstScene();
  world.Step();
  auto* keep = GameObject::Create("keeper");
  KeepAcrossScenes(keep);
  Ref<GameObject> keepRef(keep);
  Ref<GameObject> inA(GameObject::Find("inA"));
  ASSERT_TRUE(inA);
  for (int i = 0; i < 3; ++i) {
    // Goes to B, A and B again. The second visit to A builds a new inA, which the Ref to the first
    // one does not follow.
    SceneManager::LoadScene(i % 2 == 0 ? 1 : 0);
    world.Step();
  }
  EXPECT_TRUE(keepRef);
  EXPECT_FALSE(inA);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
  EXPECT_NE(GameObject::Find("inB"), nullptr);
}

TEST(Scenes, HeldAsyncLoadDoesNotBlockASynchronousOne) {
  TestWorld world;
  world.SetBuildList({{"A", [] {}}, {"B", [] {}}, {"C", [] {}}});
  world.LoadFirstScene();
  world.Step();
  auto held = SceneManager::LoadSceneAsync(1);
  held->SetAllowSceneActivation(false);
  world.Step(2);
  // The held load was asked for first, yet C activates on the next step and B stays pending.
  SceneManager::LoadScene(2);
  world.Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "C");
  EXPECT_FALSE(held->isDone());
}

TEST(Scenes, TestsCanLengthenLoadsAndStallAnActivationThatHoldsLaterLoads) {
  TestWorld world;
  world.SetBuildList({{"A", [] {}}, {"B", [] {}}, {"C", [] {}}});
  world.LoadFirstScene();
  world.Step();
  EngineCoreTestAccess::SetLoadingFrames(world.Core(), 3);
  EngineCoreTestAccess::SetActivationStalled(world.Core(), "B", true);
  auto stalled = SceneManager::LoadSceneAsync("B", LoadSceneMode::Additive);
  auto behind = SceneManager::LoadSceneAsync("C", LoadSceneMode::Additive);
  // Three loading frames split the 0.9 evenly; the fourth step shows B stuck there by the stall.
  const float expected[] = {0.3f, 0.6f, 0.9f, 0.9f};
  for (float progress : expected) {
    world.Step();
    EXPECT_FLOAT_EQ(stalled->progress(), progress);
  }
  EXPECT_FALSE(stalled->isDone());
  // C has no stall of its own and waits only for B, asked for earlier; one step after the stall
  // ends both are done.
  EXPECT_FALSE(behind->isDone());
  EngineCoreTestAccess::SetActivationStalled(world.Core(), "B", false);
  world.Step();
  EXPECT_TRUE(stalled->isDone());
  EXPECT_TRUE(behind->isDone());
  EXPECT_EQ(SceneManager::sceneCount(), 3);
}

TEST(Preferences, ValuesSurviveARestartOfTheWorld) {
  TestWorld world;
  Preferences::SetInt("character index", 3);
  Preferences::SetString("album_path", "a|b");
  world.Restart();  // quit saves
  EXPECT_EQ(Preferences::GetInt("character index"), 3);
  EXPECT_EQ(Preferences::GetString("album_path"), "a|b");
}

TEST(Scenes, ObjectKeptAcrossScenesDuringABuildStillWakes) {
  TestWorld world;
  HookRecorder* kept = nullptr;
  world.StartWithScene("A", [&] {
    auto* go = GameObject::Create("kept");
    kept = go->AddComponent<HookRecorder>();
    // Moves the object out of the scene being built before it has woken.
    KeepAcrossScenes(go);
  });
  // StartWithScene returns with Awake and Start already run, so no step is needed.
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->gameObject()->activeInHierarchy());
  EXPECT_TRUE(kept->HasAwoken());
  EXPECT_TRUE(kept->HasStarted());
}
