/*
 * Checks how SDKSingleton finds, makes, keeps and withholds the one instance of a type. Instance()
 * adopts a lone active component from the scene, makes a named object when there is none, returns
 * the first of several without keeping it, and returns null once an instance has been destroyed.
 * The fixture's tests build scene 0 through Start and, to see what survives, replace it with the
 * empty scene 1 through LoadNext. The last test checks that the values of GameConfig are back at
 * their defaults in a new world.
 */
#include <gtest/gtest.h>

#include "DromelSDK/GameConfig.h"
#include "DromelSDK/SDKSingleton.h"
#include "engine/core/EngineCore.h"
#include "engine/core/Objects.h"
#include "engine/testing/TestWorld.h"
#include "game/GameWorld.h"

namespace {

class TestService : public SDKSingleton<TestService> {
  ENGINE_COMPONENT(TestService, SDKSingleton<TestService>)
 public:
  void Awake() override { ++awakes; }
  // Static, so the count goes on across instances and shows a second Awake wherever it came from;
  // SetUp has to clear it for each test.
  static inline int awakes = 0;
};

// Two services that ask for each other while being made.
class PingService;
class PongService : public SDKSingleton<PongService> {
  ENGINE_COMPONENT(PongService, SDKSingleton<PongService>)
 public:
  void Awake() override;
  // In the test below, what PingService::Instance() gave while the PingService that asked for this
  // service was still in its own Awake.
  PingService* seen = nullptr;
};
class PingService : public SDKSingleton<PingService> {
  ENGINE_COMPONENT(PingService, SDKSingleton<PingService>)
 public:
  void Awake() override { PongService::Instance(); }
};
void PongService::Awake() { seen = PingService::Instance(); }

bool InPersistentScene(const engine::GameObject* go) {
  return engine::EngineCore::Get().SceneOf(go) == engine::EngineCore::Get().Scenes().Persistent();
}

int CountObjectsNamed(const std::string& name) {
  int n = 0;
  // The callback returns true each time so that the walk goes on to the end and duplicates are
  // counted too.
  engine::EngineCore::Get().ForEachObject(
      [&](engine::GameObject* g) {
        n += g->name == name;
        return true;
      },
      true);
  return n;
}

class SDKSingletonTest : public ::testing::Test {
 protected:
  void SetUp() override { TestService::awakes = 0; }
  // Scene 0 holds what the test places; scene 1 is empty, for a replacing load.
  void Start(std::function<void()> build) {
    world.SetBuildList({{"First", std::move(build)}, {"Next", [] {}}});
    world.LoadFirstScene();
    world.Step();
  }
  // A replacing load: what is not in the persistent scene is destroyed with scene 0.
  void LoadNext() {
    engine::SceneManager::LoadScene(1);
    world.Step();
  }
  engine::TestWorld world{GameWorldOptions()};
};

TEST_F(SDKSingletonTest, MadeOnceOnDemandNamedAfterItsTypeAndKeptAcrossLoads) {
  Start([] {});
  TestService* first = TestService::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(TestService::awakes, 1);
  EXPECT_EQ(first->gameObject()->name, "(singleton) TestService");
  EXPECT_TRUE(InPersistentScene(first->gameObject()));
  EXPECT_EQ(TestService::Instance(), first);

  // A Ref turns false when its object is destroyed, so it can be tested after the load where a
  // plain pointer would dangle.
  engine::Ref<TestService> kept = first;
  LoadNext();
  ASSERT_TRUE(kept);
  EXPECT_EQ(TestService::Instance(), kept.get());
  EXPECT_EQ(CountObjectsNamed("(singleton) TestService"), 1);
  EXPECT_EQ(TestService::awakes, 1);
}

TEST_F(SDKSingletonTest, OneComponentInTheSceneIsAdoptedAndMadePersistent) {
  engine::Ref<TestService> placed;
  Start([&] { placed = engine::GameObject::Create("Placed")->AddComponent<TestService>(); });
  EXPECT_EQ(TestService::Instance(), placed.get());
  EXPECT_EQ(CountObjectsNamed("(singleton) TestService"), 0);
  LoadNext();
  ASSERT_TRUE(placed) << "adopted component did not survive the load";
  EXPECT_EQ(TestService::Instance(), placed.get());
}

TEST_F(SDKSingletonTest, TwoComponentsInTheSceneGiveTheFirstFoundAndNeitherIsKept) {
  engine::Ref<TestService> a, b;
  Start([&] {
    a = engine::GameObject::Create("A")->AddComponent<TestService>();
    b = engine::GameObject::Create("B")->AddComponent<TestService>();
  });
  TestService::debugThis = true;
  EXPECT_EQ(TestService::Instance(), a.get());
  EXPECT_TRUE(
      world.Logs().Contains(engine::LogLevel::Error,
                            "[Singleton] Something went really wrong  - there should never be more than 1 singleton!"));
  EXPECT_EQ(CountObjectsNamed("(singleton) TestService"), 0);
  EXPECT_FALSE(InPersistentScene(a->gameObject()));
  LoadNext();
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  // Their destruction marked the type as quitting: nothing is made again.
  EXPECT_EQ(TestService::Instance(), nullptr);
  EXPECT_EQ(CountObjectsNamed("(singleton) TestService"), 0);
}

TEST_F(SDKSingletonTest, AnInactiveComponentIsNotFound) {
  engine::Ref<TestService> hidden;
  Start([&] {
    auto* go = engine::GameObject::Create("Hidden");
    hidden = go->AddComponent<TestService>();
    // The object is switched off after the component was added, so a live TestService exists that
    // the search passes over, and Instance() makes a second one.
    go->SetActive(false);
  });
  TestService* got = TestService::Instance();
  ASSERT_NE(got, nullptr);
  EXPECT_NE(got, hidden.get());
  EXPECT_EQ(got->gameObject()->name, "(singleton) TestService");
}

TEST_F(SDKSingletonTest, AfterItsObjectIsDestroyedInstanceGivesNothingEvenWithAnotherComponentAround) {
  Start([] {});
  TestService::debugThis = true;
  // Destroying the instance marks its type as quitting; from then on Instance() answers null, so
  // the component added below cannot take its place.
  engine::Destroy(TestService::Instance()->gameObject());
  world.Step();
  auto* other = engine::GameObject::Create("Other")->AddComponent<TestService>();
  ASSERT_NE(other, nullptr);
  world.Logs().Clear();
  EXPECT_EQ(TestService::Instance(), nullptr);
  EXPECT_EQ(CountObjectsNamed("(singleton) TestService"), 0);
  EXPECT_EQ(world.Logs().Count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(world.Logs().Contains(
      "TestService' already destroyed on application quit. Won't create again - returning null."));
}

TEST_F(SDKSingletonTest, DiagnosticLinesOnlyWithDebugThis) {
  Start([] {});
  TestService::Instance();
  EXPECT_EQ(world.Logs().Entries().size(), 0u) << world.Logs().Dump();
  // The creation line is written only when a service is made, so the world is restarted to have
  // TestService made anew.
  world.Restart();
  world.LoadFirstScene();
  world.Step();
  TestService::debugThis = true;
  TestService::Instance();
  EXPECT_TRUE(world.Logs().Contains(
      "[Singleton] An instance of TestService is needed in the scene, so '(singleton) TestService' was created"));
}

TEST_F(SDKSingletonTest, AServiceMadeWhileASceneIsBuiltWakesAtOnceAndStaysAwake) {
  TestService* made = nullptr;
  Start([&] { made = TestService::Instance(); });
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(TestService::awakes, 1);
  EXPECT_TRUE(made->gameObject()->activeInHierarchy());
  EXPECT_TRUE(InPersistentScene(made->gameObject()));
}

TEST_F(SDKSingletonTest, ServicesThatAskForEachOtherWhileBeingMadeAreMadeOnceEach) {
  Start([] {});
  // Making PingService wakes it, which makes PongService, whose Awake asks for PingService again.
  // That inner call must get the instance already being made, or a second PingService would
  // appear.
  PingService* ping = PingService::Instance();
  ASSERT_NE(ping, nullptr);
  EXPECT_EQ(PongService::Instance()->seen, ping);
  EXPECT_EQ(CountObjectsNamed("(singleton) PingService"), 1);
  EXPECT_EQ(CountObjectsNamed("(singleton) PongService"), 1);
}

TEST(GameConfigTest, EveryProcessStartsFromTheDefaults) {
  {
    // The first world ends with this block, so its three changed values could reach the second
    // only by staying in the statics; BannerRefreshTime, for one, must be 30 again and not 99.
    engine::TestWorld world{GameWorldOptions()};
    GameConfig::InReview = true;
    GameConfig::BannerRefreshTime = 99;
    GameConfig::IsRequireInternet = false;
  }
  engine::TestWorld world{GameWorldOptions()};
  EXPECT_EQ(GameConfig::GameTrialTime, 180);
  EXPECT_FALSE(GameConfig::InReview);
  EXPECT_EQ(GameConfig::AdDuration, 30);
  EXPECT_EQ(GameConfig::MaxRetryLoadAd, 3);
  EXPECT_EQ(GameConfig::CountDownTime, 5);
  EXPECT_FALSE(GameConfig::UseBannerNative);
  EXPECT_EQ(GameConfig::AdDurationNativeCollapse, 15);
  EXPECT_FALSE(GameConfig::IsRetryLoadAds);
  EXPECT_TRUE(GameConfig::IsRequireInternet);
  EXPECT_FALSE(GameConfig::ShowAdsDrag);
  EXPECT_EQ(GameConfig::BannerRefreshTime, 30);
  EXPECT_TRUE(GameConfig::isFirstOpen);
}

}  // namespace
