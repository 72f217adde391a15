#include "DromelSDK/Native/FullScreenNativeAd.h"

#include <gmock/gmock.h>

#include "game/DromelSDK/AdPanelsFixture.h"

namespace {

class FullScreenNativeAdTest : public AdPanelsFixture {
 protected:
  static bool Open() { return FullScreen().IsShowAd(); }
  static bool CloseShown() { return FullScreen().closeButton->gameObject()->activeSelf(); }
  static size_t AutoHides() { return SentEventLines("ad_native_auto_hide").size(); }
  // The panel opened at the current time; the test's clock counts from here.
  double OpenNow() {
    FullScreen().OpenPanelOnly();
    return engine::Time::realtimeSinceStartup();
  }
  void StepTo(double start, double seconds) {
    world.StepSeconds(start + seconds - engine::Time::realtimeSinceStartup());
  }
};

// Real seconds: with the game's time held the panel still closes.
TEST_F(FullScreenNativeAdTest, OnceOpenedItClosesItselfAfterFifteenRealSeconds) {
  Home();
  engine::Time::SetTimeScale(0);
  world.Logs().Clear();
  const double t0 = OpenNow();
  EXPECT_TRUE(Open());
  EXPECT_FALSE(CloseShown());
  EXPECT_TRUE(world.Logs().Contains("OpenPanelOnly called"));
  EXPECT_TRUE(world.Logs().Contains("ShowCloseAds called:30:0"));
  FullScreen().OpenPanelOnly();  // opened already: nothing
  EXPECT_EQ(world.Logs().Count("OpenPanelOnly called"), 1);
  StepTo(t0, 5.1);
  EXPECT_TRUE(CloseShown()) << "its countdown shows the close button";
  StepTo(t0, 14.9);
  EXPECT_TRUE(Open());
  StepTo(t0, 15.1);
  EXPECT_FALSE(Open());
  EXPECT_EQ(AutoHides(), 1u);
  EXPECT_TRUE(world.Logs().Contains("FullScreenNativeAd closed automatically: "));
  world.StepSeconds(20);
  EXPECT_EQ(AutoHides(), 1u) << "once";
}

// Closed by its button, the panel takes its automatic close along: nothing is closed at 15 s,
// and a panel opened again soon after stays its full time.
TEST_F(FullScreenNativeAdTest, ClosedByItsButtonAt6ThenOpenedAt8ItStaysUntil23) {
  Home();
  const double t0 = OpenNow();
  StepTo(t0, 6);
  world.Tap(CenterOf(FullScreen().closeButton->gameObject()));
  EXPECT_FALSE(Open());
  EXPECT_FALSE(CloseShown());
  StepTo(t0, 8);
  FullScreen().OpenPanelOnly();
  StepTo(t0, 15.5);
  EXPECT_TRUE(Open()) << "the first opening's close is gone";
  EXPECT_EQ(AutoHides(), 0u);
  EXPECT_FALSE(world.Logs().Contains("FullScreenNativeAd not closed"));
  StepTo(t0, 22.9);
  EXPECT_TRUE(Open());
  StepTo(t0, 23.1);
  EXPECT_FALSE(Open());
  EXPECT_EQ(AutoHides(), 1u);
}

TEST_F(FullScreenNativeAdTest, ShowingItselfNeedsALoadedOverlay) {
  Home();
  FullScreen().ShowFullScreenAd();
  EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "NativeOverlayAd is not loaded yet."));
  EXPECT_FALSE(Open());
}

}  // namespace
