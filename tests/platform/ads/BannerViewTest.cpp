/*
 * Drives banner views through loading, hiding, failing and destruction on a simulated clock, and
 * checks the events they raise and the rectangles the face shows. The fixture sets a load time of
 * one second and a screen of 1080 by 1920 pixels at density 3, on which the waits and rectangles
 * in the tests rest.
 */
#include <gmock/gmock.h>

#include "platform/ads/AdsScript.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/StandInTest.h"

using namespace platform::ads;
using ::testing::ElementsAre;

namespace {

class BannerViewTest : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    platform::DeviceProfile::Set(nlohmann::json::parse(R"({"ads": {"defaultLatencySeconds": 1}})"));
    MobileAds::SetScreen(1080, 1920, 3.0);
  }
  // The handlers write to the fixture's events, in the order they are raised.
  void Watch(BannerView& b) {
    b.OnBannerAdLoaded += [this] { events.push_back("loaded"); };
    b.OnBannerAdLoadFailed += [this](LoadAdError e) { events.push_back("failed " + e.GetMessage()); };
    b.OnAdImpressionRecorded += [this] { events.push_back("impression"); };
    b.OnAdPaid += [this](AdValue v) { events.push_back("paid " + std::to_string(v.Value)); };
    b.OnAdClicked += [this] { events.push_back("clicked"); };
  }
  std::vector<std::string> events;
};

TEST_F(BannerViewTest, AdaptiveBannerAppearsAtTheBottomWhenItLoads) {
  BannerView banner("b", AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(AdSize::FullWidth),
                    AdPosition::Bottom);
  Watch(banner);
  banner.LoadAd({});
  Pass(0.5);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(Face().VisibleBanners().empty());
  // The two halves add up to the one second of latency, so the load is answered here and not
  // before.
  Pass(0.5);
  EXPECT_THAT(events, ElementsAre("loaded", "impression", "paid 1500"));
  ASSERT_EQ(Face().VisibleBanners().size(), 1u);
  // The y runs from the top: a banner 150 pixels high at the bottom starts at 1920 - 150 = 1770.
  EXPECT_EQ(Face().VisibleBanners().begin()->second.rect, (platform::ScreenRect{0, 1920 - 150, 1080, 150}));
  EXPECT_TRUE(AdsScript::Click("b"));
  Settle();
  EXPECT_EQ(events.back(), "clicked");
}

TEST_F(BannerViewTest, HiddenBeforeItLoadsStaysHiddenUntilShown) {
  BannerView mrec("m", AdSize::MediumRectangle(), 10, 20);
  mrec.LoadAd({});
  // Hiding during the load must be remembered, or the banner would appear by itself when the
  // answer comes.
  mrec.Hide();
  Pass(1);
  EXPECT_TRUE(mrec.IsLoaded());
  EXPECT_FALSE(mrec.IsVisible());
  EXPECT_TRUE(Face().VisibleBanners().empty());
  mrec.Show();
  ASSERT_EQ(Face().VisibleBanners().size(), 1u);
  // Position and size are scaled by the density of 3: 10 and 20 become 30 and 60, and 300 by 250
  // becomes 900 by 750.
  EXPECT_EQ(Face().VisibleBanners().begin()->second.rect, (platform::ScreenRect{30, 60, 900, 750}));
  mrec.Hide();
  EXPECT_TRUE(Face().VisibleBanners().empty());
}

TEST_F(BannerViewTest, FailedLoadAndDestroyedView) {
  // Queued before the load, for the same unit id as the view's.
  AdsScript::QueueLoad("b", LoadAnswer::Failed(0, 3, "No fill."));
  {
    BannerView banner("b", AdSize::Banner(), AdPosition::Top);
    Watch(banner);
    banner.LoadAd({});
    Settle();
    EXPECT_THAT(events, ElementsAre("failed No fill."));
    EXPECT_FALSE(banner.IsLoaded());

    // A view destroyed while its load is pending says nothing more.
    events.clear();
    banner.LoadAd({});
    banner.Destroy();
    Pass(1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Face().VisibleBanners().empty());
  }
  // A view gone before its answer arrives is not touched.
  auto view = std::make_unique<BannerView>("b", AdSize::Banner(), AdPosition::Top);
  view->LoadAd({});
  view.reset();
  Pass(1);
  // The failed, the destroyed and the released view's loads all count, since a call is recorded
  // when it is made, whatever becomes of its answer.
  EXPECT_EQ(AdsScript::CountCalls("BannerView.LoadAd b"), 3);
}

}  // namespace
