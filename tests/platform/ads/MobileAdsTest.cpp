/*
 * Exercises the parts of the ads layer around the full-screen formats: initialization, the
 * audience settings attached to requests, app state events and the native overlay. Input comes
 * from profile JSON, an asset file in a temporary folder or a scripted answer. Results are read
 * from callbacks, captured logs, the requests and calls the script recorded, and the banners on
 * the headless player face. Profile, settings and script are process-wide state, so tests that
 * loop over cases reset the statics at the start of a case.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/resources/Resources.h"
#include "platform/ads/AppStateEventNotifier.h"
#include "platform/ads/AudienceSettings.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/NativeOverlayAd.h"
#include "platform/ads/StandInTest.h"

using namespace platform::ads;
using ::testing::ElementsAre;

namespace {

class MobileAdsTest : public StandInTest {
 protected:
  // The app's resources hold the audience settings asset with this text.
  void UseAudienceAsset(const std::string& text) {
    // TempFolder empties and recreates the test's folder, so a second call in the same test leaves
    // just the new asset behind.
    const std::string root = TempFolder();
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the resources are pointed at the folder.
    std::ofstream(root + "/" + AudienceSettings::AssetName + ".json") << text;
    engine::Resources::SetRoots({root});
  }
};

TEST_F(MobileAdsTest, InitializeAnswersWithAdapterStatesFailureOrNothing) {
  struct Case {
    const char* name;
    const char* initialize;
    // Whether the callback ran and whether it carried a status are separate: a failure calls back
    // with a null status, while "none" does not call back.
    bool called;
    bool status;
  };
  const Case cases[] = {
      {"default", R"({})", true, true},
      {"failure", R"({"answer": "failure"})", true, false},
      {"no answer", R"({"answer": "none"})", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Statics::ResetAll();
    platform::DeviceProfile::Set(nlohmann::json{{"ads", {{"initialize", nlohmann::json::parse(c.initialize)}}}});
    bool called = false;
    std::shared_ptr<InitializationStatus> status;
    MobileAds::Initialize([&](std::shared_ptr<InitializationStatus> s) {
      called = true;
      status = std::move(s);
    });
    EXPECT_FALSE(called);
    // Long enough for the default and failure answers to arrive, and it gives the "none" case time
    // to show that it stays silent.
    Pass(10);
    EXPECT_EQ(called, c.called);
    EXPECT_EQ(status != nullptr, c.status);
    // A failed answer leaves the ads uninitialized, just as a missing one does.
    EXPECT_EQ(MobileAds::IsInitialized(), c.status);
  }

  // Starts over, because the script's answer needs a process in which Initialize has not been
  // answered yet.
  engine::Statics::ResetAll();
  InitAnswer scripted;
  scripted.latencySeconds = 2;
  scripted.adapters = {{"pangle", AdapterState::NotReady}, {"admob", AdapterState::Ready}};
  AdsScript::SetInitAnswer(scripted);
  std::shared_ptr<InitializationStatus> status;
  MobileAds::Initialize([&](auto s) { status = s; });
  // With a scripted latency of 2 s, nothing may arrive at 1.9 s, and the further 0.1 s brings the
  // answer.
  Pass(1.9);
  EXPECT_FALSE(status);
  Pass(0.1);
  ASSERT_TRUE(status);
  EXPECT_EQ(status->getAdapterStatusMap().at("pangle").InitializationState, AdapterState::NotReady);
  EXPECT_EQ(status->getAdapterStatusMap().at("admob").InitializationState, AdapterState::Ready);
}

TEST_F(MobileAdsTest, RequestsCarryTheAudienceSettingsOfTheAssetOrTheProfile) {
  // The asset leaves child-directed treatment unspecified, as the game's does.
  UseAudienceAsset(R"({"tagForUnderAgeOfConsent": false, "tagForChildDirectedTreatment": "unspecified"})");
  EXPECT_FALSE(AudienceSettings::Current().tagForUnderAgeOfConsent);
  // The callback is null because the test looks at the recorded request, which is there without
  // any time passing.
  InterstitialAd::Load("a", {}, nullptr);
  platform::DeviceProfile::Set(nlohmann::json::parse(
      R"({"ads": {"audience": {"tagForChildDirectedTreatment": "true", "tagForUnderAgeOfConsent": true}}})"));
  // The settings were already read from the asset above, so they are reloaded to take in the new
  // profile.
  AudienceSettings::Reload();
  InterstitialAd::Load("b", {}, nullptr);
  EXPECT_TRUE(AudienceSettings::Current().tagForUnderAgeOfConsent);

  // The capture has to exist before the reload, which is expected to log the warning.
  engine::LogCapture logs;
  // The number 7 is of the wrong type for this tag. The warning names the key, and request "c"
  // goes out as "unspecified" instead of keeping the "true" of the settings before.
  platform::DeviceProfile::Set(nlohmann::json::parse(R"({"ads": {"audience": {"tagForChildDirectedTreatment": 7}}})"));
  AudienceSettings::Reload();
  InterstitialAd::Load("c", {}, nullptr);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "tagForChildDirectedTreatment"));

  // A request keeps the settings in force when it was made. Reading all three at the end shows
  // that later reloads did not rewrite the earlier ones.
  ASSERT_EQ(AdsScript::Requests().size(), 3u);
  EXPECT_EQ(AdsScript::Requests()[0].tagForChildDirectedTreatment, "unspecified");
  EXPECT_EQ(AdsScript::Requests()[1].tagForChildDirectedTreatment, "true");
  EXPECT_EQ(AdsScript::Requests()[2].tagForChildDirectedTreatment, "unspecified");
  EXPECT_EQ(AdsScript::Requests()[0].format, "InterstitialAd");
  EXPECT_EQ(AdsScript::Requests()[0].unitId, "a");
}

TEST_F(MobileAdsTest, AudienceSettingsComeFromTheAppsAssetOrTheDefaultsWithAWarning) {
  struct Case {
    const char* name;
    const char* asset;  // null: the resources hold none
    bool underAge;
    TagForChildDirectedTreatment childDirected;
    const char* warning;
  };
  const Case cases[] = {
      {"read", R"({"tagForUnderAgeOfConsent": true, "tagForChildDirectedTreatment": "false"})", true,
       TagForChildDirectedTreatment::False, nullptr},
      {"not an object", "[1, 2]", false, TagForChildDirectedTreatment::Unspecified, "is not a JSON object"},
      {"missing", nullptr, false, TagForChildDirectedTreatment::Unspecified, "could not be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The file of the case before may still be on disk, so "missing" depends on this reset making
    // the resources forget their folder.
    engine::Statics::ResetAll();
    if (c.asset) UseAudienceAsset(c.asset);
    // Created before the first call to Current, since that call reads the asset and logs the
    // problem.
    engine::LogCapture logs;
    EXPECT_EQ(AudienceSettings::Current().tagForUnderAgeOfConsent, c.underAge);
    EXPECT_EQ(AudienceSettings::Current().tagForChildDirectedTreatment, c.childDirected);
    if (c.warning)
      EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, c.warning));
    else
      EXPECT_FALSE(logs.Contains(engine::LogLevel::Warning, "Ads audience settings"));
  }
}

TEST_F(MobileAdsTest, AppStateReachesHandlersOnTheMainThread) {
  std::vector<AppState> seen;
  // Adding a handler returns a token, which is what Remove needs to find it again.
  int token = AppStateEventNotifier::AppStateChanged() += [&](AppState s) { seen.push_back(s); };
  // True means the app went to the background. Both notifications wait in the queue and are
  // delivered in the order they were sent.
  AppStateEventNotifier::Notify(true);
  AppStateEventNotifier::Notify(false);
  EXPECT_TRUE(seen.empty());
  Settle();
  EXPECT_THAT(seen, ElementsAre(AppState::Background, AppState::Foreground));
  AppStateEventNotifier::AppStateChanged().Remove(token);
  AppStateEventNotifier::Notify(true);
  Settle();
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(MobileAdsTest, NativeOverlayRendersFromItsTemplateAndPaysOnFirstShow) {
  platform::DeviceProfile::Set(nlohmann::json::parse(R"({"ads": {"defaultLatencySeconds": 0}})"));
  MobileAds::SetScreen(1080, 1920, 3.0);
  std::shared_ptr<NativeOverlayAd> ad;
  NativeAdOptions options;
  options.mediaAspectRatio = MediaAspectRatio::Any;
  options.adChoicesPlacement = AdChoicesPlacement::BottomLeft;
  NativeOverlayAd::Load("n", {}, options, [&](auto loaded, auto) { ad = loaded; });
  Settle();
  ASSERT_TRUE(ad);
  // The options are recorded as the numbers of their enum values: Any is 1 and BottomLeft is 3.
  EXPECT_EQ(AdsScript::Calls().back(), "NativeOverlayAd.Load n aspect=1 adChoices=3");
  int paid = 0;
  ad->OnAdPaid += [&](AdValue) { ++paid; };
  ad->Show();
  EXPECT_TRUE(Face().VisibleBanners().empty()) << "shown before it was rendered";
  ad->RenderTemplate(NativeTemplateStyle{"medium"}, AdPosition::Center);
  ad->Show();
  ASSERT_EQ(Face().VisibleBanners().size(), 1u);
  // The overlay is centred on the 1080 by 1920 screen: (1080 - 900) / 2 = 90 from the left and
  // (1920 - 750) / 2 = 585 from the top.
  EXPECT_EQ(Face().VisibleBanners().begin()->second.rect, (platform::ScreenRect{90, 585, 900, 750}));
  ad->Hide();
  // This is the second show after rendering. Settle runs after both, so a second payment would
  // have been counted by then.
  ad->Show();
  Settle();
  EXPECT_EQ(paid, 1);
  ad->Destroy();
  EXPECT_TRUE(Face().VisibleBanners().empty());
}

}  // namespace
