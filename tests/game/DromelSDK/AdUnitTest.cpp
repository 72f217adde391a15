// One unit of the ads SDK on its own: loading by format, the banner's view and refresh, and what
// each format reports when it opens, closes and pays.
#include <gmock/gmock.h>

#include <memory>

#include "AdManagerFixture.h"
#include "DromelSDK/AdUnit.h"
#include "DromelSDK/GameConfig.h"
#include "platform/DeviceProfile.h"
#include "platform/attribution/AttributionScript.h"

namespace {

class AdUnitTest : public AdManagerFixture {
 protected:
  // A unit beside the ad manager's own, reporting to it.
  std::shared_ptr<AdUnit> Make(AdUnitConfig config) {
    // Makes sure the ad service is initialized before the unit is made. Starting with no units
    // keeps the SDK calls that a test counts to its own unit; a test that has booted already, like
    // the first one below, keeps the world it has.
    if (!AdManager::Instance()->IsServiceAdInitialized()) Started({});
    return std::make_shared<AdUnit>(std::move(config));
  }
};

TEST_F(AdUnitTest, AnEmptyUnitIdWarnsOnEveryAttemptAndNeverLoads) {
  // In a sequence it costs the whole wait before the next unit is tried.
  Boot({Unit("blank", AdType::Interstitial, "", 0), Unit("good", AdType::Interstitial, "u/good", 1)});
  // The blank unit has the lower priority number, so it is tried first and the good one loads only
  // after the wait on it. The limit of 12 seconds leaves room for the 10 checked below.
  ASSERT_TRUE(world.StepUntil([] { return Calls("InterstitialAd.Load") > 0; }, 64 * 12));
  EXPECT_EQ(world.Logs().Count("No valid ad unit ID provided for blank"), 1);
  EXPECT_GE(Now(), 10.0);

  auto blank = Make(Unit("blank", AdType::Interstitial, ""));
  // Attempts count from 2 because the start-up sequence has already logged the first warning, so
  // the attempt number is also the total of lines expected. The second stepped after each load
  // shows that no retry adds another.
  for (int attempt = 2; attempt <= 3; ++attempt) {
    blank->LoadAd();
    world.StepSeconds(1);
    EXPECT_EQ(world.Logs().Count("No valid ad unit ID provided for blank"), attempt);
  }
  EXPECT_FALSE(blank->IsLoaded());
  EXPECT_EQ(Calls("InterstitialAd.Load"), 1) << "only the good unit asked the SDK";
}

TEST_F(AdUnitTest, ABannerViewCountsAsLoadedFromTheMomentItIsMade) {
  // The answer takes 3 seconds and the test does not step the world after LoadAd, so IsLoaded is
  // true while the ad is still on its way.
  AdsScript::QueueLoad("u/banner", LoadAnswer::Filled(3));
  auto banner = Make(Unit("banner", AdType::Banner, "u/banner"));
  banner->LoadAd();
  EXPECT_TRUE(banner->IsLoaded());
  banner->LoadAd();
  EXPECT_EQ(world.Logs().Count("banner loaded............"), 1);
  EXPECT_EQ(Calls("BannerView.Create"), 1);
  EXPECT_EQ(Calls("BannerView.LoadAd"), 1);
  EXPECT_THAT(AdsScript::Calls(), testing::Contains(testing::AllOf(testing::StartsWith("BannerView.Create u/banner "),
                                                                   testing::EndsWith(" position 1"))))
      << "made at the configured position";
}

TEST_F(AdUnitTest, AVisibleBannerRefreshesEveryMaxOfTenAndTheSettingAndHideStopsIt) {
  // A setting of 5 gives max(10, 5) = 10 seconds, and 45 gives max(10, 45) = 45.
  const struct {
    int32_t setting;
    double period;
  } cases[] = {{5, 10}, {45, 45}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    FreshPhone();
    GameConfig::BannerRefreshTime = c.setting;
    auto banner = Make(Unit("banner", AdType::Banner, "u/banner"));
    EXPECT_EQ(banner->BannerRefreshSeconds(), c.period);
    banner->LoadAd();
    world.StepSeconds(1);
    banner->ShowAd();
    // Taken after the load so that its view is in the base count. With a period of 10 the next two
    // checks fall 9.9 and 10.1 seconds after the show, one on each side of the refresh.
    const int made = Calls("BannerView.Create");
    world.StepSeconds(c.period - 0.1);
    EXPECT_EQ(Calls("BannerView.Create"), made);
    world.StepSeconds(0.2);
    EXPECT_EQ(Calls("BannerView.Create"), made + 1);

    // Hidden, it stops; shown again (twice), one refresh runs, not two.
    banner->HideBanner();
    world.StepSeconds(c.period * 2);
    EXPECT_EQ(Calls("BannerView.Create"), made + 1);
    banner->ShowAd();
    banner->ShowAd();
    world.StepSeconds(c.period + 0.1);
    EXPECT_EQ(Calls("BannerView.Create"), made + 2);
    world.StepSeconds(c.period);
    EXPECT_EQ(Calls("BannerView.Create"), made + 3);
    // One show before the hide and two after it, all made by the test; the three refreshes added
    // none.
    EXPECT_EQ(Calls("BannerView.Show"), 3) << "a refreshed view is not shown again";
  }
}

// The analytics' per-format show event goes out when the ad opens or when it closes; banners and
// medium rectangles never send it. Every shown ad that pays reports its revenue.
TEST_F(AdUnitTest, EachFormatReportsItsShowOnOpenOrOnCloseAndItsRevenue) {
  const struct {
    AdType type;
    const char* event;
    bool onOpen;
    bool onClose;
    bool fullScreen;
  } cases[] = {
      {AdType::Interstitial, "ad_inter_show", false, true, true},
      {AdType::InterstitialOpen, "ad_inter_open_show", false, true, true},
      {AdType::Rewarded, "ad_reward_show", false, true, true},
      {AdType::AppOpen, "ad_open_show", true, false, true},
      {AdType::Banner, "ad_banner_show", false, false, false},
      {AdType::MREC, "ad_mrec_show", false, false, false},
  };
  // A closeAfterSeconds of -1 keeps a full-screen ad open until the test closes it, so the open
  // and the close can be checked apart. The 2500 micros are the 0.0025 expected as revenue below.
  platform::DeviceProfile::Set({{"ads", {{"closeAfterSeconds", -1}, {"defaultValueMicros", 2500}}}});
  for (const auto& c : cases) {
    const std::string name = AdUnitConfig::AdTypeName(c.type);
    SCOPED_TRACE(name);
    auto unit = Make(Unit("unit_" + name, c.type, "u/" + name));
    unit->LoadAd();
    world.StepSeconds(1);
    ASSERT_TRUE(unit->IsLoaded());
    const size_t revenue = platform::attribution::AttributionScript::Reports().size();
    int shown = 0;
    const int shownToken = AdManager::Instance()->OnAdShown.Add([&](AdType t) { shown += t == c.type; });
    unit->ShowAd();
    world.Step(2);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(SentLinesContaining("name=unit_" + name, c.event), c.onOpen ? 1 : 0);
    if (c.fullScreen) {
      ASSERT_TRUE(Face().CloseFullScreenAd());
      world.Step(2);
      EXPECT_FALSE(unit->IsLoaded()) << "a shown ad is not shown twice";
    }
    // Read again after the close: the app-open event still counts 1, so closing does not send it a
    // second time.
    EXPECT_EQ(SentLinesContaining("name=unit_" + name, c.event), c.onOpen || c.onClose ? 1 : 0);
    const auto& reports = platform::attribution::AttributionScript::Reports();
    if (c.fullScreen) {
      ASSERT_EQ(reports.size(), revenue + 1);
      EXPECT_DOUBLE_EQ(reports.back().Revenue, 0.0025);
      EXPECT_EQ(reports.back().MonetizationNetwork, "AdMob Network");
    }
    // The handler holds a reference to this pass's counter, so it has to go before the counter
    // does.
    AdManager::Instance()->OnAdShown.Remove(shownToken);
  }
}

}  // namespace
