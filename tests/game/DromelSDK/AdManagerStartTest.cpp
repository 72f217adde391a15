// Start-up of the ad layer: consent, the SDK's start, the first loads, the scene-change requests,
// the review flag, and answers that come after the manager is gone.
#include <gmock/gmock.h>

#include "AdManagerFixture.h"
#include "platform/android/AndroidScript.h"
#include "DromelSDK/GameConfig.h"
#include "DromelSDK/GoogleMobileAdsConsentController.h"
#include "engine/core/Objects.h"
#include "platform/DeviceProfile.h"
#include "platform/ads/MobileAds.h"
#include "platform/consent/ConsentScript.h"

namespace {

using engine::LogLevel;
using platform::consent::ConsentScript;
using platform::consent::UpdateAnswer;

class AdManagerStartTest : public AdManagerFixture {};

TEST_F(AdManagerStartTest, ConsentKeptFromAnEarlierRunStartsTheSdkOnceFromInit) {
  Started({Unit("inter", AdType::Interstitial, "u/inter")});
  ASSERT_TRUE(world.Logs().Contains("Google Mobile Ads consent updated: Obtained"));
  world.Restart();

  // The first run stored its consent, and this count is read straight after Boot, before the test
  // steps the world. A start that waited for this run's consent update would still read 0 here.
  AdManager* ads = Boot({Unit("inter", AdType::Interstitial, "u/inter")});
  EXPECT_EQ(Calls("MobileAds.Initialize"), 1) << "Init did not start the SDK with the stored consent";
  EXPECT_TRUE(platform::ads::MobileAds::RaiseAdEventsOnMainThread());
  EXPECT_TRUE(platform::ads::MobileAds::IOSAppPauseOnBackground());
  ASSERT_TRUE(world.StepUntil([ads] { return ads->IsServiceAdInitialized(); }, 10));
  // Leaves time for this run's own consent update to complete. That is the second path to a start,
  // and the counts of one below show that it does not initialize the SDK again.
  world.StepSeconds(2);
  EXPECT_TRUE(world.Logs().Contains("Google Mobile Ads consent updated: Obtained")) << "no consent update this run";
  EXPECT_EQ(Calls("MobileAds.Initialize"), 1) << "the consent completion started it again";
  EXPECT_EQ(world.Logs().Count("Google Mobile Ads Initializing."), 1);
  EXPECT_EQ(world.Logs().Count("Adapter com.google.android.gms.ads.MobileAds is Ready"), 1);
  // Mended: the SDK started before the manager's first frame; its first loads waited for the units.
  EXPECT_EQ(Calls("InterstitialAd.Load u/inter"), 1);
  EXPECT_FALSE(Face().ConsentFormOpen());
}

TEST_F(AdManagerStartTest, OnAFirstRunTheSdkWaitsForTheConsentForm) {
  // Accept and Decline are both answers and let the SDK start; Dismiss leaves the question open,
  // so the SDK stays off and no unit loads.
  const struct {
    platform::FormAnswer answer;
    bool starts;
  } cases[] = {{platform::FormAnswer::Accept, true},
               {platform::FormAnswer::Decline, true},
               {platform::FormAnswer::Dismiss, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    FreshPhone();
    // Region eea with the answer none makes the form open and stay open until the test answers it.
    // The profile must be in place before Boot, when consent gathering begins.
    platform::DeviceProfile::Set({{"consent", {{"region", "eea"}, {"answer", "none"}}}});
    AdManager* ads = Boot({Unit("inter", AdType::Interstitial, "u/inter")});
    world.StepSeconds(5);
    ASSERT_TRUE(Face().ConsentFormOpen());
    EXPECT_EQ(Calls("MobileAds.Initialize"), 0);
    EXPECT_EQ(Calls("InterstitialAd.Load"), 0);
    Face().AnswerConsentForm(c.answer);
    world.StepSeconds(5);
    EXPECT_EQ(ads->IsServiceAdInitialized(), c.starts);
    EXPECT_EQ(Calls("MobileAds.Initialize"), c.starts ? 1 : 0);
    EXPECT_EQ(Calls("InterstitialAd.Load u/inter"), c.starts ? 1 : 0);
  }
}

TEST_F(AdManagerStartTest, AConsentErrorOnAFirstRunKeepsTheSdkOffWhileTheNativeInterstitialStillServesRewards) {
  ConsentScript::QueueUpdate(UpdateAnswer{.kind = UpdateAnswer::Kind::Error, .errorMessage = "Network down."});
  AdManager* ads = Boot({Unit("inter", AdType::Interstitial, "u/inter")});
  world.StepSeconds(60);
  EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "Failed to gather consent with error: Network down."));
  EXPECT_FALSE(ads->IsServiceAdInitialized());
  EXPECT_EQ(Calls("MobileAds.Initialize"), 0);

  LetNativeAdsAnswer();  // the native interstitial, loading since the first frame, loads
  // Rewarded counts as ready with the SDK off and its one unit unloaded, because readiness also
  // takes in the native interstitial.
  ASSERT_TRUE(world.StepUntil([&] { return ads->IsAdReady(AdType::Rewarded); }, 64));
  int paid = 0;
  ads->ShowReward([&] { ++paid; }, "premium");
  EXPECT_EQ(platform::AndroidScript::CountCalls("showAd"), 1);
  world.Step(3);  // the player closes it
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(SentEventLines("ad_native_inter_show").size(), 1u);
  ASSERT_TRUE(world.StepUntil([&] { return Facade().IsInterstitialReady(); }, 64)) << "loaded again after its close";
  // The refusal line may already stand in the log, so the check is for one more than this count.
  // The native interstitial is ready again by now, so the request is turned down by the closed
  // service and not for want of an ad.
  const int refused = world.Logs().Count("[AdManager] Ads not pass in config.");
  ads->ShowAd(AdType::Interstitial, "snapshot");
  EXPECT_EQ(world.Logs().Count("[AdManager] Ads not pass in config."), refused + 1);
  EXPECT_EQ(platform::AndroidScript::CountCalls("showAd"), 1) << "a non-rewarded request passed a closed service";
}

// What the device profile injects is logged, and the game goes on.
TEST_F(AdManagerStartTest, FaultsOfTheDeviceProfileAreLoggedAndNeverStopTheGame) {
  // The first three rows break the SDK's start or the consent before it, so the service stays
  // uninitialized; the last two touch only one unit's load, and the service runs all the same.
  const struct {
    const char* profile;
    LogLevel level;
    const char* line;
    bool started;
  } cases[] = {
      {R"({"ads": {"initialize": {"answer": "failure"}}})", LogLevel::Error, "Google Mobile Ads initialization failed.",
       false},
      {R"({"consent": {"update": {"answer": "error", "errorMessage": "Boom"}}})", LogLevel::Error,
       "Failed to gather consent with error: Boom", false},
      {R"({"consent": {"formError": "The form broke"}})", LogLevel::Error,
       "Failed to gather consent with error: The form broke", false},
      {R"({"ads": {"units": {"u/inter": {"fill": false, "errorMessage": "Nothing to show"}}}})", LogLevel::Error,
       "OnAdFailedToLoad:Interstitial, error:Nothing to show", true},
      // Longer than a sequence waits: the late answer still counts.
      {R"({"ads": {"units": {"u/inter": {"latencySeconds": 25}}}})", LogLevel::Info, "OnAdLoaded:Interstitial", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profile);
    FreshPhone();
    platform::DeviceProfile::Set(nlohmann::json::parse(c.profile));
    AdManager* ads = Boot({Unit("inter", AdType::Interstitial, "u/inter")});
    // Forty seconds outlast the slowest row, whose load answers after 25.
    world.StepSeconds(40);
    EXPECT_TRUE(world.Logs().Contains(c.level, c.line)) << world.Logs().Dump();
    EXPECT_EQ(ads->IsServiceAdInitialized(), c.started);
    ads->ShowAd(AdType::Interstitial, "snapshot");
    ads->ShowReward([] {}, "premium");
    world.Step(5);
  }
}

TEST_F(AdManagerStartTest, SceneChangesAskForTheMrecOnHomeHideItFurtherOnAndAskForTheBannerEverywhere) {
  Started({});
  FailNativeBanner();  // or the native banner would serve the banner requests
  // The failed native banner has already asked for the SDK's banner, and with no unit that request
  // failed too. Its events are counted here so that the total at the end covers the scene changes
  // alone.
  const int failedBanners = SentLinesContaining("ad_type=Banner", "ad_show_failed");
  // Index 1 asks for the MREC, index 2 hides it and index 0 does neither; the last row goes back
  // to 1 to see it asked for again after a hide.
  const struct {
    int index;
    int mrecShown;
    int mrecHidden;
  } cases[] = {{1, 1, 0}, {2, 0, 1}, {0, 0, 0}, {1, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    world.Logs().Clear();
    engine::SceneManager::LoadScene(c.index);
    world.Step();
    EXPECT_EQ(world.Logs().Count("Show MREC Native............"), c.mrecShown);
    EXPECT_EQ(world.Logs().Count("Request HideMREC Native............"), c.mrecHidden);
    EXPECT_EQ(world.Logs().Count("[AdManager] No READY ad among allowed types for request Banner"), 1);
  }
  world.Step();
  // The MREC requests went to the native ad, so the events hold neither a show nor a failure for
  // that type. The banner has no unit, so each of the four scene loads adds one failure, which
  // gives the 4.
  EXPECT_EQ(SentLinesContaining("ad_type=MREC"), 0) << SentDump();
  EXPECT_EQ(SentLinesContaining("ad_type=Banner", "ad_show_failed") - failedBanners, 4);
}

TEST_F(AdManagerStartTest, TheReviewFlagStopsFirstLoadsManualLoadsAndNonRewardedRequestsOnly) {
  GameConfig::InReview = true;
  AdManager* ads = Started({Unit("inter", AdType::Interstitial, "u/inter")});
  world.StepSeconds(15);
  EXPECT_EQ(Calls("InterstitialAd.Load"), 0);
  world.Logs().Clear();
  // Four non-rewarded types, four refusals. Such a refusal sends no ad_show_failed event, which is
  // why the list further down holds the rewarded request alone.
  for (AdType type : {AdType::Banner, AdType::MREC, AdType::Interstitial, AdType::AppOpen}) ads->ShowAd(type, "p");
  EXPECT_EQ(world.Logs().Count("[AdManager] Ads not pass in config."), 4);
  // The rewarded request gets past the flag and fails only because nothing is ready.
  ads->ShowReward([] {}, "premium");
  world.Step();
  EXPECT_EQ(SentEventLines("ad_show_failed"),
            std::vector<std::string>{"ad_show_failed ad_type=Rewarded, position=premium"});

  // A network restore still reloads what failed, without the manual load.
  ads->OnNetworkRestored();
  // The unit was never loaded in this run, yet the restore picks it up for a retry. The 64 * 5
  // steps, five seconds, cover the delay and the load together.
  EXPECT_TRUE(world.Logs().Contains("[AdManager] Scheduling retry for Ad: inter after"));
  EXPECT_TRUE(StepUntilReady(ads, AdType::Interstitial, 64 * 5));
  EXPECT_FALSE(world.Logs().Contains("[AdManager] Loading ads manually..."));
}

// SDK and consent answers that arrive after the ad manager was destroyed (at quit, at a test's
// reset) change nothing.
TEST_F(AdManagerStartTest, AnswersAfterTheManagerIsGoneDoNothing) {
  // Each row destroys the manager while one answer is under way: the consent update, the SDK's
  // start, then a unit's load. The third string is the line that answer would log if it were still
  // handled.
  const struct {
    const char* profile;
    const char* destroyAfter;  // a log line; empty: at once
    const char* never;
  } cases[] = {
      {R"({"consent": {"region": "other", "update": {"latencySeconds": 1}}})", "", "Google Mobile Ads consent updated"},
      {R"({"consent": {"region": "other"}, "ads": {"initialize": {"latencySeconds": 1}}})",
       "Google Mobile Ads Initializing.", "Google Mobile Ads initialization complete."},
      {R"({"consent": {"region": "other"}, "ads": {"units": {"u/inter": {"latencySeconds": 2}}}})",
       "Loading ad inter with ID: u/inter", "OnAdLoaded:Interstitial"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profile);
    FreshPhone();
    platform::DeviceProfile::Set(nlohmann::json::parse(c.profile));
    AdManager* ads = Boot({Unit("inter", AdType::Interstitial, "u/inter")});
    ASSERT_TRUE(world.StepUntil([&] { return world.Logs().Contains(c.destroyAfter); }, 64 * 5));
    engine::Destroy(ads->gameObject());
    // Longer than the latencies of 1, 1 and 2 seconds, so the answer has come due by the time the
    // log is read.
    world.StepSeconds(5);
    EXPECT_EQ(AdManager::Instance(), nullptr);
    EXPECT_FALSE(world.Logs().Contains(c.never)) << world.Logs().Dump();
  }
}

}  // namespace
