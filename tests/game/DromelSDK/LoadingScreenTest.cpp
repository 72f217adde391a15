/*
 * Runs the loading screen in a simulated world and checks when it lets the home scene in, what its
 * bar and percent show, and how it handles a second instance, a stalled activation, a bad target
 * or a scene without the ad objects. Each test sets up the ad answers first, then calls Boot,
 * which builds the scenes and runs one frame. From there the world is stepped, and results are
 * read from the log, the live screen and the active scene. Activation is recognised by its log
 * line alone, so the log is shared state that a test clears before looking at a second run.
 */
#include "DromelSDK/LoadingScreen.h"

#include <gmock/gmock.h>

#include "Base/Ads/Scripts/AdSceneObjects.h"
#include "Scenes/Screens.h"
#include "engine/core/Objects.h"
#include "engine/testing/EngineCoreTestAccess.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/DromelSDK/AdManagerFixture.h"
#include "platform/DeviceProfile.h"

using AdEvent = TobrelAd::AdEvent;

namespace {

// The game's loading scene before an empty home screen, on a 1/64 s step; the player leaves a
// full-screen ad open until the test closes it. The plugin holds its answers back until a test
// lets them through.
class LoadingScreenTest : public AdManagerFixture {
 protected:
  void SetUp() override {
    AdManagerFixture::SetUp();
    platform::DeviceProfile::Set({{"ads", {{"closeAfterSeconds", -1}}}});
  }
  // The list order fixes the build indices: Loading is 0 and Home is 1, which the expected log
  // lines and LoadScene(0) rely on. A test can pass its own builder to change what the loading
  // scene holds.
  void Boot(std::function<void()> loading = Screens::BuildLoading) {
    world.SetBuildList({{"Loading", std::move(loading)}, {"Home", [] {}}});
    world.LoadFirstScene();
    world.Step();
  }
  static LoadingScreen* Screen() { return engine::FindObjectOfType<LoadingScreen>(); }
  bool ActivationLogged() { return world.Logs().Contains("[LoadingScreen] Activating next scene."); }
  // Steps until the screen lets the home screen in; the game time then, or -1 after `limit` s.
  double StepToActivation(double limit = 30) {
    // The log is checked before the limit, so an activation logged by the last step still counts.
    // The limit is compared with the game clock itself, not with the time since the call, and an
    // activation line already in the log returns at once.
    while (!ActivationLogged()) {
      if (Now() > limit) return -1;
      world.Step();
    }
    return Now();
  }
  // Needs a live screen, because Screen() gives null once the component is gone.
  static std::string Percent() { return Screen()->progressText->text; }
  static bool OnHome() { return engine::SceneManager::GetActiveScene().name() == "Home"; }
};

TEST_F(LoadingScreenTest, HomeComesOnceTheOpeningAdIsDoneOrTheTimeOutHasPassed) {
  enum class Ad { LoadsAt2ClosedAt7, EveryIdFailsAt03, NoAnswer };
  struct Case {
    const char* name;
    Ad ad;
    double activation;
  };
  // A failed load does not open the home screen at once: with the failure at 0.3 s the activation
  // is still expected at 1.5 s.
  const Case cases[] = {
      {"loaded at 2 s and closed at 7 s", Ad::LoadsAt2ClosedAt7, 7},
      {"every id failed at 0.3 s", Ad::EveryIdFailsAt03, 1.5},
      {"no answer", Ad::NoAnswer, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshPhone();
    // Set again after FreshPhone so that each row runs with an ad that stays open until the test
    // closes it.
    platform::DeviceProfile::Set({{"ads", {{"closeAfterSeconds", -1}}}});
    if (c.ad == Ad::EveryIdFailsAt03) AdsScript::QueueLoad("tobrel-inter-open", LoadAnswer::Failed(0.25));
    if (c.ad == Ad::NoAnswer) AdsScript::QueueLoad("tobrel-inter-open", LoadAnswer::Silent());
    // The two rows without an ad to show let the plugin answer from the start; the loaded row
    // keeps the answers held back until 2 s.
    if (c.ad != Ad::LoadsAt2ClosedAt7) LetNativeAdsAnswer();
    Boot();
    if (c.ad == Ad::LoadsAt2ClosedAt7) {
      // Boot has already used a frame, so only the rest of the 2 s is stepped.
      world.StepSeconds(2 - Now());
      LetNativeAdsAnswer();
      ASSERT_TRUE(world.StepUntil([] { return Face().OpenFullScreenAds() == 1; }, 8)) << "shown once loaded";
      EXPECT_EQ(SentEventLines("ad_native_inter_open_show").size(), 1u);
      world.StepSeconds(7 - Now());
      EXPECT_FALSE(ActivationLogged()) << "the home screen waits while the ad is on screen";
      ASSERT_TRUE(Face().CloseFullScreenAd());
    }
    // The tolerance is three frames, about 0.047 s.
    EXPECT_NEAR(StepToActivation(), c.activation, 3.0 / 64);
    EXPECT_EQ(Percent(), "100%");
    // The bar ends full in every row, even when activation comes at 1.5 s of the 20.
    EXPECT_EQ(Screen()->progressBar->value(), 20.f);
    ASSERT_TRUE(world.StepUntil(OnHome, 4));
  }
}

TEST_F(LoadingScreenTest, BarFillsOverTheTimeOutWithAWholePercentHalvesToEven) {
  // The plugin's answers stay held back here, so no ad result can end the wait and the bar runs on
  // time alone.
  Boot();
  EXPECT_TRUE(world.Logs().Contains("[LoadingScreen] Registered. InterOpen units in config = 1"));
  EXPECT_TRUE(world.Logs().Contains("[LoadingScreen] Start loading buildIndex=1, name=Home"));
  EXPECT_TRUE(world.Logs().Contains("[LoadingScreen] SceneLoaded => Loading, mode=Single"));
  EXPECT_EQ(Screen()->progressBar->maxValue, 20.f);
  struct Stop {
    double at;
    float value;
    const char* percent;
  };
  // 1.5 s is 7.5 %.
  for (const Stop& s : {Stop{1.5, 1.5f, "8%"}, Stop{10, 10, "50%"}, Stop{19.5, 19.5f, "98%"}}) {
    // The stops are whole numbers of 1/64 s frames (96, 640 and 1248). The bar counts seconds, so
    // 19.5 of 20 is 97.5 %, shown as 98, the even neighbour.
    world.StepSeconds(s.at - Now());
    EXPECT_FLOAT_EQ(Screen()->progressBar->value(), s.value) << s.at;
    EXPECT_EQ(Percent(), s.percent) << s.at;
  }
  EXPECT_FALSE(ActivationLogged());
}

TEST_F(LoadingScreenTest, ALaterLoadingScreenDestroysItselfAndLoadsNothing) {
  LetNativeAdsAnswer();
  // A failed load takes the first run home without an ad to close.
  AdsScript::QueueLoad("tobrel-inter-open", LoadAnswer::Failed());
  Boot();
  ASSERT_GT(StepToActivation(), 0);
  ASSERT_TRUE(world.StepUntil(OnHome, 4));
  // The first run logged its own "Start loading" line, which would break the last check below.
  world.Logs().Clear();
  engine::SceneManager::LoadScene(0);
  world.Step(2);
  EXPECT_EQ(world.Logs().Count("[LoadingScreen] Duplicate instance -> destroy"), 1);
  EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, "[LoadingScreen] Duplicate instance -> destroy"));
  EXPECT_EQ(Screen(), nullptr);
  // 25 s is longer than the 20 s time-out, so a screen still at work would have moved on by then.
  world.StepSeconds(25);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Loading");
  EXPECT_FALSE(world.Logs().Contains("[LoadingScreen] Start loading"));
}

// With the game's time held at a scale of 0, the wait after the activation still ends in real time.
TEST_F(LoadingScreenTest, AStalledActivationIsFollowedByExactlyOneDirectLoadInRealTime) {
  LetNativeAdsAnswer();
  AdsScript::QueueLoad("tobrel-inter-open", LoadAnswer::Failed());
  engine::EngineCoreTestAccess::SetActivationStalled(world.Core(), "Home", true);
  Boot();
  ASSERT_GT(StepToActivation(), 0);
  // Time is held only after the activation, since StepToActivation measures its limit in game time
  // and could loop forever on a stopped clock.
  engine::Time::SetTimeScale(0);
  const double letIn = engine::Time::realtimeSinceStartup();
  // The limit counts frames: 320 of them are 5 s, enough for the 3 s wait.
  ASSERT_TRUE(world.StepUntil(OnHome, 64 * 5));
  EXPECT_NEAR(engine::Time::realtimeSinceStartup() - letIn, 3, 3.0 / 64);
  EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning,
                                    "[LoadingScreen] Activation stalled -> force LoadScene(Single) fallback."));
  world.StepSeconds(10);
  EXPECT_EQ(world.Logs().Count("[LoadingScreen] Activation stalled -> force LoadScene(Single) fallback."), 1);
  EXPECT_TRUE(OnHome());
}

TEST_F(LoadingScreenTest, ATargetThatIsTheLoadingSceneItselfIsAnErrorAndStillLoads) {
  LetNativeAdsAnswer();
  AdsScript::QueueLoad("tobrel-inter-open", LoadAnswer::Failed());
  Boot([] {
    PlaceAdSceneObjects();
    // Index 0 is the loading scene itself in Boot's list, so activation runs this builder a second
    // time.
    engine::GameObject::Create("LoadingScreen")->AddComponent<LoadingScreen>()->targetSceneBuildIndex = 0;
  });
  EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error,
                                    "[LoadingScreen] Target index 0 equals current scene! Check Build Settings."));
  EXPECT_TRUE(world.Logs().Contains("[LoadingScreen] Start loading buildIndex=0, name=Loading"));
  ASSERT_GT(StepToActivation(), 0);
  world.Step(2);
  // The loading scene came again, and its loading screen found its scene let in already.
  EXPECT_TRUE(world.Logs().Contains("[LoadingScreen] Duplicate instance -> destroy"));
  EXPECT_EQ(Screen(), nullptr);
}

TEST_F(LoadingScreenTest, WithoutAFacadeItSaysSoAndWaitsOutTheTimeOut) {
  // The scene holds nothing but the screen, and its time-out is cut from 20 s to 4 s before the
  // first step.
  Boot([] {
    auto* screen = engine::GameObject::Create("LoadingScreen")->AddComponent<LoadingScreen>();
    screen->hardTimeoutSeconds = 4;
  });
  EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, "[LoadingScreen] No TAdManager in the scene"));
  EXPECT_NEAR(StepToActivation(), 4, 3.0 / 64);
  EXPECT_TRUE(world.StepUntil(OnHome, 4));
}

}  // namespace
