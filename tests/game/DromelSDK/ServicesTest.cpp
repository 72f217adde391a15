/*
 * Brings up the SDK services in a test world and checks which objects they make, in which order,
 * and that they outlive scene loads. Scene 0 places the ad objects and scene 1 is empty, so what
 * remains after a load is in the persistent scene; its root names, compared as a list, pin down
 * both the set and the order. Further tests follow requests through the ad facade and the ad
 * manager before the ads SDK has started, a level result to its event, and the teardown of the
 * services.
 */
#include <gtest/gtest.h>

#include "Base/Ads/Scripts/AdSceneObjects.h"
#include "Base/Ads/Scripts/TAdManager.h"
#include "DromelSDK/AdManager.h"
#include "DromelSDK/FirebaseManager.h"
#include "DromelSDK/Monet/LevelSessionTracker.h"
#include "DromelSDK/PanelLoadAds.h"
#include "DromelSDK/SDKManager.h"
#include "DromelSDK/SceneManagerInterceptor.h"
#include "SentEvents.h"
#include "engine/core/EngineCore.h"
#include "engine/testing/TestWorld.h"
#include "game/GameWorld.h"

namespace {

using AdType = AdUnitConfig::AdType;

// Names the roots in their stored order, so a comparison with a list fails on a missing, doubled
// or misplaced object.
std::vector<std::string> PersistentRoots() {
  std::vector<std::string> names;
  for (auto* g : engine::EngineCore::Get().Scenes().Persistent()->roots) names.push_back(g->name);
  return names;
}

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.SetBuildList({{"Loading", [] { PlaceAdSceneObjects(); }}, {"Home", [] {}}});
    world.LoadFirstScene();
    world.Step();
  }
  engine::TestWorld world{GameWorldOptions()};
};

TEST_F(ServicesTest, BootstrapMakesAnalyticsThenAdsAsPersistentServices) {
  SDKManager* sdk = SDKManager::Instance();
  ASSERT_NE(sdk, nullptr);
  sdk->Init();
  // The native-ad facade makes the ad orchestrator when it wakes; the analytics facade asks for the
  // session tracker when it is made, and the orchestrator's start for the consent controller.
  EXPECT_EQ(PersistentRoots(),
            (std::vector<std::string>{"TAdManager", "(singleton) AdManager", "PanelLoadAds", "FullScreenNativeAd",
                                      "(singleton) SDKManager", "(singleton) FirebaseManager", "[LevelSessionTracker]",
                                      "(singleton) GoogleMobileAdsConsentController"}));
  engine::SceneManager::LoadScene(1);
  world.Step();
  EXPECT_EQ(SDKManager::Instance(), sdk);
  EXPECT_EQ(PersistentRoots().size(), 8u);
}

TEST_F(ServicesTest, BootstrapReusesTheAdManagerTheNativeAdFacadeMade) {
  // Asking for the ad manager before the bootstrap adds no root, because the facade has already
  // made it; the bootstrap below then adds four more services and leaves this one alone.
  AdManager* ads = AdManager::Instance();
  ASSERT_EQ(PersistentRoots(),
            (std::vector<std::string>{"TAdManager", "(singleton) AdManager", "PanelLoadAds", "FullScreenNativeAd"}));
  SDKManager::Instance();
  EXPECT_EQ(AdManager::Instance(), ads);
  EXPECT_EQ(PersistentRoots(),
            (std::vector<std::string>{"TAdManager", "(singleton) AdManager", "PanelLoadAds", "FullScreenNativeAd",
                                      "(singleton) SDKManager", "(singleton) FirebaseManager", "[LevelSessionTracker]",
                                      "(singleton) GoogleMobileAdsConsentController"}));
}

TEST_F(ServicesTest, LoadEventsAreLoggedFromTheFirstFrameOn) {
  SDKManager::Instance();
  AdManager* ads = AdManager::Instance();
  platform::ads::LoadAdError error;
  error.message = "No fill.";
  // Raised before the first frame, when the logging handlers are not attached yet; the same event
  // raised after the step is logged, once and as an error.
  ads->OnAdFailedToLoad.Raise(AdType::Interstitial, error);
  EXPECT_FALSE(world.Logs().Contains("OnAdFailedToLoad")) << "handlers attached before the first frame";
  world.Step();
  ads->OnAdLoaded.Raise(AdType::Rewarded);
  ads->OnAdFailedToLoad.Raise(AdType::Interstitial, error);
  EXPECT_EQ(world.Logs().Count("OnAdLoaded:Rewarded"), 1);
  EXPECT_EQ(world.Logs().Count("OnAdFailedToLoad:Interstitial, error:No fill."), 1);
  EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "OnAdFailedToLoad:Interstitial, error:No fill."));
}

// Before the ads SDK has started every request but a rewarded one is refused with a log line; a
// rewarded one finds nothing ready and drops its reward.
TEST_F(ServicesTest, AdRequestsBeforeTheSdkHasStartedAreRefusedExceptRewardedOnes) {
  AdManager* ads = AdManager::Instance();
  const AdType types[] = {AdType::Banner, AdType::MREC, AdType::Interstitial, AdType::AppOpen};
  for (AdType type : types) {
    SCOPED_TRACE(AdUnitConfig::AdTypeName(type));
    world.Logs().Clear();
    EXPECT_FALSE(ads->IsAdReady(type));
    ads->ShowAd(type, "");
    EXPECT_EQ(world.Logs().Count("[AdManager] Ads not pass in config."), 1);
  }
  bool rewarded = false;
  world.Logs().Clear();
  ads->ShowReward([&] { rewarded = true; }, "premium");
  world.Step(5);
  EXPECT_FALSE(rewarded);
  // The stored callback is gone as well, so a later ad cannot pay out this request.
  EXPECT_FALSE(ads->OnUserEarnedReward);
  EXPECT_EQ(world.Logs().Count("[AdManager] Ads not pass in config."), 0);
  EXPECT_EQ(world.Logs().Count("[AdManager] No READY ad among allowed types for request Rewarded"), 1);
  ads->HideBanner();
  ads->HideMREC();
  EXPECT_TRUE(world.Logs().Contains("Request HideMREC Native............"));
}

TEST_F(ServicesTest, AdObjectsOfTheLoadingSceneSurviveAndAreFoundByLaterScreens) {
  engine::Ref<TAdManager> facade = TAdManager::Instance();
  engine::Ref<PanelLoadAds> panel = PanelLoadAds::Instance();
  ASSERT_TRUE(facade);
  ASSERT_TRUE(panel);
  engine::SceneManager::LoadScene(1);
  world.Step();
  ASSERT_TRUE(facade);
  ASSERT_TRUE(panel);
  // Coming back to the loading scene does not bring second copies.
  engine::SceneManager::LoadScene(0);
  world.Step(2);
  EXPECT_EQ(TAdManager::Instance(), facade.get());
  EXPECT_EQ(PanelLoadAds::Instance(), panel.get());
  EXPECT_EQ(PersistentRoots(),
            (std::vector<std::string>{"TAdManager", "(singleton) AdManager", "PanelLoadAds", "FullScreenNativeAd"}));
  PanelLoadAds::Instance()->ShowPanel();
}

TEST_F(ServicesTest, InterstitialCompletesAtOnceAndThenGoesToTheOrchestrator) {
  std::vector<std::string> order;
  engine::LogCapture& logs = world.Logs();
  logs.Clear();  // the loading scene's own banner request was refused too
  TAdManager::Instance()->ShowInterstitial(AdType::Interstitial, "snapshot", [&] {
    // Looks at the log from inside the completion: the refusal is written by the ad manager, so
    // its absence at this moment proves the completion ran before the request was passed on.
    order.push_back(logs.Contains("Ads not pass in config") ? "completion after request" : "completion first");
  });
  EXPECT_EQ(order, std::vector<std::string>{"completion first"});
  EXPECT_EQ(logs.Count("[AdManager] Ads not pass in config."), 1);
  // Without a completion the request still goes on: the count rises from 1 to 2.
  TAdManager::Instance()->ShowInterstitial(AdType::Interstitial, "open_album");  // no completion
  EXPECT_EQ(logs.Count("[AdManager] Ads not pass in config."), 2);
}

TEST_F(ServicesTest, LevelResultsBecomeLevelEndedEvents) {
  SDKManager::Instance();
  auto* tracker = LevelSessionTracker::Instance();
  // LoadLevel names the session, StartLevel starts its clock and EndLevel closes it and hands the
  // result on, so they are called in this order.
  tracker->LoadLevel("#2");
  tracker->StartLevel();
  // 65 s of real time come out as 65 in the log and as 00:01:05 in the event; with no ad shown,
  // net and gross time are equal.
  world.Core().Clock().AdvanceRealTime(65LL * 1'000'000'000);
  tracker->EndLevel();
  EXPECT_TRUE(world.Logs().Contains("Level ended: 0, Result: 65"));
  world.Step();  // the analytics start-up check answers
  EXPECT_EQ(SentEventLines("level_ended"),
            std::vector<std::string>{"level_ended ad_total_count=0, play_seconds_gross=00:01:05, "
                                     "play_seconds_net=00:01:05, ad_seconds_total=00:00:00, level_id=#2"})
      << SentDump();
}

// Teardown destroys the tracker before the analytics facade here (it was made first, by a scene
// load); the facade must not make a new one while it lets go of it.
TEST(ServicesQuitTest, QuittingWithEveryServiceAliveMakesNothing) {
  engine::TestWorld world{GameWorldOptions()};
  world.SetBuildList({{"Loading", [] { PlaceAdSceneObjects(); }}, {"Home", [] {}}});
  // With the interception in place the load of scene 1 makes the tracker, ahead of FirebaseManager
  // in the roots; in the bootstrap tests above the analytics facade asks for it and it comes
  // after.
  InstallSceneLoadInterception();
  world.LoadFirstScene();
  world.Step();
  engine::SceneManager::LoadScene(1);
  world.Step(2);
  SDKManager::Instance()->Init();
  world.Step();
  // Switched on so that a service made during the teardown would write its creation line, which
  // the last check looks for.
  SDKManager::debugThis = FirebaseManager::debugThis = AdManager::debugThis = true;
  ASSERT_EQ(PersistentRoots(),
            (std::vector<std::string>{"[SceneLoadWatchdog]", "TAdManager", "(singleton) AdManager", "PanelLoadAds",
                                      "FullScreenNativeAd", "[LevelSessionTracker]", "(singleton) FirebaseManager",
                                      "(singleton) SDKManager", "(singleton) GoogleMobileAdsConsentController"}));

  world.Logs().Clear();
  // Instance ids go up by one for each object made, so two objects made on either side of Quit()
  // have neighbouring ids, say 40 and 41, if none was made between them.
  engine::Object before;
  world.Quit();
  engine::Object after;
  EXPECT_EQ(after.GetInstanceID(), before.GetInstanceID() + 1) << "objects were made during teardown";
  EXPECT_FALSE(world.Logs().Contains("[Singleton] An instance of")) << world.Logs().Dump();
}

}  // namespace
