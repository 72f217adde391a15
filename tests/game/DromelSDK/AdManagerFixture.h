#pragma once
// A stand-in world on a 1/64 s step with the local date fixed and a build list of three empty
// scenes (the loading scene holds the native-ad facade and the break panel), and helpers to start
// the ad manager with units of a test's own. What the ads SDK answers for each unit id comes from
// the stand-in's script face (platform::ads::AdsScript) or the device profile:
//   - an ad is ready once its unit id filled a load (the default, after 0.5 s);
//   - a rewarded ad pays its reward unless the test queued ShowAnswer{.earnReward = false};
//   - every load, show and banner call is recorded (AdsScript::Calls), every analytics event too;
//   - the native ads of the facade get no answer from the plugin until a test lets them
//     (LetNativeAdsAnswer), so the SDK's units alone serve.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Base/Ads/Scripts/AdSceneObjects.h"
#include "Base/Ads/Scripts/TAdManager.h"
#include "DromelSDK/AdManager.h"
#include "DromelSDK/SDKManager.h"
#include "SentEvents.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "game/GameWorld.h"
#include "platform/HeadlessPlayerFace.h"
#include "platform/ads/AdsScript.h"
#include "platform/android/NativeAdPlugin.h"
#include "platform/consent/ConsentInformation.h"
#include "platform/firebase/FirebaseScript.h"
#include "platform/testing/StandInWorld.h"

class AdManagerFixture : public ::testing::Test {
 protected:
  using AdType = AdUnitConfig::AdType;
  using AdsScript = platform::ads::AdsScript;
  using LoadAnswer = platform::ads::LoadAnswer;
  static constexpr int64_t kStepNs = 15'625'000;  // 1/64 s

  void SetUp() override {
    engine::WallClock::SetStart({2025, 3, 10, 9, 30, 0});
    platform::NativeAdPlugin::WithholdAnswers(true);
  }

  // A new process on a phone that has never given consent.
  void FreshPhone() {
    world.Restart();
    platform::consent::ConsentInformation::Reset();
    engine::WallClock::SetStart({2025, 3, 10, 9, 30, 0});
    platform::NativeAdPlugin::WithholdAnswers(true);
  }
  // The plugin answers what the native ads asked for so far, and from now on.
  static void LetNativeAdsAnswer() {
    platform::NativeAdPlugin::WithholdAnswers(false);
    platform::NativeAdPlugin::ReleaseWithheld();
  }
  // Both ids of the native banner fail (it asks the ads SDK for a banner itself), so that banner
  // requests go to the SDK's units.
  void FailNativeBanner() {
    AdsScript::QueueLoad("tobrel-banner-high", LoadAnswer::Failed());
    AdsScript::QueueLoad("tobrel-banner-all", LoadAnswer::Failed());
    LetNativeAdsAnswer();
    Facade().LoadNativeBanner();
    EXPECT_TRUE(world.StepUntil([] { return Facade().IsBannerLoadFailed(); }, 128));
  }

  static AdUnitConfig Unit(const std::string& name, AdType type, const std::string& id, int32_t priority = 0) {
    AdUnitConfig c;
    c.adName = name;
    c.adType = type;
    c.adUnitId = id;
    c.priority = priority;
    return c;
  }

  // The ad manager is made with these units, then the loading scene is up (the manager's first
  // frame has run) and the services are started (as the loading screen does).
  AdManager* Boot(std::vector<AdUnitConfig> units) {
    world.SetBuildList({{"Loading", [] { PlaceAdSceneObjects(); }}, {"Home", [] {}}, {"Select", [] {}}});
    // Made before the loading scene, whose native-ad facade would make it with the build's units.
    AdManager* ads = AdManager::Instance();
    ads->adConfigList.adUnits = std::move(units);
    world.LoadFirstScene();
    world.Step();
    SDKManager::Instance();
    return ads;
  }
  // Boot, then frames until the ads SDK has started (consent is given on the form by default).
  AdManager* Started(std::vector<AdUnitConfig> units) {
    AdManager* ads = Boot(std::move(units));
    EXPECT_TRUE(world.StepUntil([ads] { return ads->IsServiceAdInitialized(); }, 60)) << world.Logs().Dump();
    return ads;
  }
  bool StepUntilReady(AdManager* ads, AdType type, int maxFrames = 64 * 30) {
    return world.StepUntil([ads, type] { return ads->IsAdReady(type); }, maxFrames);
  }

  static double Now() { return engine::Time::timeAsDouble(); }
  static int Calls(const std::string& prefix) { return AdsScript::CountCalls(prefix); }
  static platform::HeadlessPlayerFace& Face() { return platform::PlayerFace::Headless(); }
  static TAdManager& Facade() { return *TAdManager::Instance(); }
  // The device's network as the game and the stand-ins see it.
  static void SetOnline(bool online) {
    engine::Application::SetInternetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                        : engine::NetworkReachability::NotReachable);
    platform::firebase::FirebaseScript::SetOnline(online);
  }

  platform::StandInWorld world{GameWorldOptions({.stepNs = kStepNs})};
};
