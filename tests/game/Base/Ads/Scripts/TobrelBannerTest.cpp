#include "Base/Ads/Scripts/TobrelBanner.h"

#include <gmock/gmock.h>

#include "NativeAdScene.h"
#include "engine/core/Objects.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "platform/android/NativeAdPlugin.h"

using ::testing::ElementsAre;
using AdEvent = TobrelBanner::AdEvent;

namespace {

class TobrelBannerTest : public NativeAdScene {
 protected:
  // A banner that loads only when asked; `configure` sets scene data before it wakes.
  TobrelBanner* Make(const std::function<void(TobrelBanner*)>& configure = nullptr) {
    world.StartWithScene("Main", [&] {
      banner = engine::GameObject::Create("NativeBannerObject")->AddComponent<TobrelBanner>();
      banner->priorityAdUnitIds = {"good"};
      // Cleared so that nothing has been requested before a test starts to count results and
      // calls.
      banner->loadOnStart = false;
      // Runs after the defaults, so a test can replace the ids and flags set above.
      if (configure) configure(banner.get());
      banner->onResult.Add([this](AdEvent e) { results.push_back(TobrelBanner::AdEventName(e)); });
      // Goes into the same list as the results, so a test also checks where it falls among them.
      banner->onAllIdsFailed.Add([this] { results.push_back("onAllIdsFailed"); });
    });
    return banner.get();
  }

  engine::Ref<TobrelBanner> banner;
  std::vector<std::string> results;
  std::vector<std::string> later;  // a second subscriber's
};

TEST_F(TobrelBannerTest, RectangleKeepsToItsEdgeInsideTheSafeArea) {
  using Pos = TobrelBanner::BannerPosition;
  struct Case {
    const char* name;
    engine::ScreenRect safe;
    Pos position;
    int height, margin, offset;
    TobrelBanner::PixelRect computed;
    const char* sent;  // the showAd arguments
  };
  // y is measured from the top of the safe area: with a safe height of 2181, a bottom banner of 90
  // starts at 2181 - 90 = 2091. Margins come off both sides, 1080 - 2 * 20 = 1040. A width or
  // height that would fall below 1 is held at 1, and a negative margin or offset counts as 0. The
  // rectangle and the sent arguments have a column each because they can differ: the first row
  // computes 2154 and sends 2153.
  const Case cases[] = {
      {"bottom, top inset 96", {0, 0, 1080, 2244}, Pos::Bottom, 90, 0, 0, {0, 2154, 1080, 90}, "0, 2153, 1080, 90"},
      {"bottom, both insets", {0, 63, 1080, 2181}, Pos::Bottom, 90, 0, 0, {0, 2091, 1080, 90}, "0, 2091, 1080, 90"},
      {"top with an offset of 20", {0, 0, 1080, 2244}, Pos::Top, 90, 0, 20, {0, 20, 1080, 90}, "0, 20, 1080, 90"},
      {"margins of 20", {0, 63, 1080, 2181}, Pos::Bottom, 90, 20, 0, {20, 2091, 1040, 90}, "20, 2091, 1040, 90"},
      {"margins of 600", {0, 63, 1080, 2181}, Pos::Bottom, 90, 600, 0, {600, 2091, 1, 90}, "600, 2091, 1, 90"},
      {"margins of -10", {0, 63, 1080, 2181}, Pos::Bottom, 90, -10, 0, {0, 2091, 1080, 90}, "0, 2091, 1080, 90"},
      {"height 0", {0, 63, 1080, 2181}, Pos::Bottom, 0, 0, 0, {0, 2180, 1080, 1}, "0, 2180, 1080, 1"},
      {"a negative offset", {0, 63, 1080, 2181}, Pos::Top, 90, 0, -30, {0, 0, 1080, 90}, "0, 0, 1080, 90"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs a run of its own, since its last check allows exactly one showAd.
    world.Restart();
    platform::DeviceProfile::Set(Profile());
    engine::Screen::SetSize(1080, 2340);
    engine::Screen::SetSafeArea(c.safe);
    Make([&](TobrelBanner* b) {
      b->position = c.position;
      b->bannerHeightPx = c.height;
      b->horizontalMarginPx = c.margin;
      b->verticalOffsetPx = c.offset;
    });
    EXPECT_EQ(banner->ComputeBannerRect(), c.computed);
    banner->LoadAd();
    Settle();
    EXPECT_THAT(CallsOf("showAd"), ElementsAre(c.sent));
  }
}

TEST_F(TobrelBannerTest, LoadsThroughItsIdsAndShowsItselfWhenLoaded) {
  Make([](TobrelBanner* b) { b->priorityAdUnitIds = {" ", "bad-1", "good"}; });
  // The object was created as "NativeBannerObject", so the component has renamed it. The plugin
  // addresses its messages by this name.
  EXPECT_EQ(banner->gameObject()->name, "Banner");
  banner->LoadAd();
  banner->LoadAd();  // a load is running: nothing happens
  EXPECT_THAT(results, ElementsAre("LoadRequest"));
  // The blank id is passed over without a call to the plugin.
  EXPECT_THAT(LoadedIds(), ElementsAre("bad-1"));
  Settle();
  EXPECT_THAT(LoadedIds(), ElementsAre("bad-1", "good"));
  // The failure of bad-1 raises nothing, as another id is left to try. The first ShowSuccess comes
  // from the show call itself; the Show and ShowSuccess after it are the plugin's answers.
  EXPECT_THAT(results, ElementsAre("LoadRequest", "LoadAvaiable", "ShowRequest", "ShowSuccess", "Show", "ShowSuccess"));
  EXPECT_TRUE(banner->IsReady());
  // The index is the id's place in the configured list with blank entries counted, so good is 2
  // here, not 1.
  EXPECT_TRUE(world.Logs().Contains("[TobrelBanner] [TBanner/Banner] Load try ID[2] = good"));
  EXPECT_THAT(CallsOf("loadAd"), ElementsAre("\"bad-1\", \"ad_banner_layout\", 1, 0, 0, 0, 0, false, true",
                                             "\"good\", \"ad_banner_layout\", 1, 0, 0, 0, 0, false, true"));
  EXPECT_TRUE(CallsOf("getInstance").size() >= 1);
  // Equal counts mean that no getInstance call went to another class.
  EXPECT_EQ(platform::AndroidScript::CountCalls("com.tav.plugins.TobrelAdManager.getInstance"),
            static_cast<int>(CallsOf("getInstance").size()))
      << "the banner speaks to its own manager class";
}

TEST_F(TobrelBannerTest, BlankIdsFailEveryIdAndALaterLoadStartsAgain) {
  Make([](TobrelBanner* b) { b->priorityAdUnitIds = {" ", "\t", ""}; });
  banner->LoadAd();
  // With no id to send, the load has failed before LoadAd returns, so no step is needed.
  EXPECT_THAT(results, ElementsAre("LoadRequest", "LoadNotAvaiable", "onAllIdsFailed"));
  EXPECT_TRUE(LoadedIds().empty());
  banner->LoadAd();
  // Three results a load, 2 * 3 = 6. Were the first load still counted as running, the second
  // would have added none.
  EXPECT_EQ(results.size(), 6u) << "the failed load is over";

  results.clear();
  banner->priorityAdUnitIds.clear();
  banner->LoadAd();
  EXPECT_THAT(results, ElementsAre("LoadRequest", "LoadNotAvaiable")) << "no ids at all is not every id failing";
  EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning,
                                    "[TobrelBanner] [TBanner/Banner] No ad unit IDs configured. Abort load."));
}

TEST_F(TobrelBannerTest, ShowBeforeALoadShowsWhenLoadedEvenWithShowOnLoadedClear) {
  Make([](TobrelBanner* b) { b->showOnLoaded = false; });
  std::vector<std::string> oneShot;
  // With nothing loaded, ShowAd starts a load and the banner remembers that a show was asked for,
  // which outweighs the cleared showOnLoaded.
  banner->ShowAd([&](AdEvent e) { oneShot.push_back(TobrelBanner::AdEventName(e)); });
  EXPECT_THAT(results, ElementsAre("LoadRequest"));
  EXPECT_TRUE(oneShot.empty()) << "the load it starts takes no one-shot";
  Settle();
  EXPECT_THAT(results, ElementsAre("LoadRequest", "LoadAvaiable", "ShowRequest", "ShowSuccess", "Show", "ShowSuccess"));
  EXPECT_EQ(CallsOf("showAd").size(), 1u);
  banner->ShowAd();
  EXPECT_EQ(CallsOf("showAd").size(), 2u) << "a loaded banner is sent again";
}

TEST_F(TobrelBannerTest, RefreshesEveryThirtyRealSeconds) {
  Make([](TobrelBanner* b) { b->autoRefreshSeconds = 30; });
  banner->LoadAd();
  // Stops on the frame the banner becomes ready instead of settling, so the 30 s are counted from
  // there and the plugin's answers to the show are still to come.
  ASSERT_TRUE(world.StepUntil([&] { return banner->IsReady(); }, 120));
  engine::Time::SetTimeScale(0);  // the refresh waits in real time
  results.clear();
  world.StepSeconds(29.5);
  EXPECT_THAT(results, ElementsAre("Show", "ShowSuccess")) << "only the plugin's answers to the first show";
  results.clear();
  ASSERT_TRUE(world.StepUntil([&] { return !results.empty(); }, 60));
  EXPECT_THAT(results, ElementsAre("None"));
  EXPECT_FALSE(banner->IsReady());
  world.Step();
  EXPECT_THAT(results, ElementsAre("None", "LoadRequest")) << "loaded again one frame later";
  Settle();
  EXPECT_THAT(results,
              ElementsAre("None", "LoadRequest", "LoadAvaiable", "ShowRequest", "ShowSuccess", "Show", "ShowSuccess"));
  // The refresh destroys the old ad once and shows the new one, which makes two shows in all.
  EXPECT_EQ(CallsOf("destroyAd").size(), 1u);
  EXPECT_EQ(CallsOf("showAd").size(), 2u);
  world.StepSeconds(30);
  EXPECT_EQ(CallsOf("destroyAd").size(), 2u) << "the reload started the next period";
}

TEST_F(TobrelBannerTest, ResultRaisedInsideADispatchReachesNoSubscriber) {
  // Leaves the handler below as the only cause of the show.
  Make([](TobrelBanner* b) { b->showOnLoaded = false; });
  banner->onResult.Add([this](AdEvent e) {
    if (e == AdEvent::LoadAvaiable) banner->ShowAd();
  });
  banner->LoadAd();
  Settle();
  EXPECT_EQ(CallsOf("showAd").size(), 1u);
  EXPECT_EQ(banner->Status(), AdEvent::ShowSuccess);
  EXPECT_THAT(results, ElementsAre("LoadRequest", "LoadAvaiable", "Show", "ShowSuccess"))
      << "ShowRequest and ShowSuccess came inside the LoadAvaiable dispatch";
}

TEST_F(TobrelBannerTest, PluginThatCannotStartFailsLoadsAndShows) {
  // Set before Make, because the banner starts its plugin while the scene comes up: the warning is
  // logged before any load.
  platform::DeviceProfile::Set(nlohmann::json::parse(R"({"nativeAds": {"setupFails": true}})"));
  Make();
  EXPECT_TRUE(
      world.Logs().Contains(engine::LogLevel::Warning, "[TobrelBanner] [TBanner/Banner] Android plugin init failed: "));
  banner->LoadAd();
  EXPECT_THAT(results, ElementsAre("LoadRequest", "LoadNotAvaiable"));
  // A loaded message is acted on even with no load running. The banner reports the ad and tries to
  // show it, and that fails without a showAd call.
  platform::NativeAdPlugin::SendStray("Banner", "OnAdLoaded", "");
  world.Step();
  EXPECT_THAT(results, ElementsAre("LoadRequest", "LoadNotAvaiable", "LoadAvaiable", "ShowRequest", "ShowFailed"));
  EXPECT_TRUE(CallsOf("showAd").empty());
}

TEST_F(TobrelBannerTest, ThrowingCallsAndHandlersAreLoggedAndPassedOver) {
  Make([](TobrelBanner* b) { b->priorityAdUnitIds = {"bad-1", "good"}; });
  // Subscription order matters: the fixture's recorder comes first, then this handler, then the
  // one that fills later.
  banner->onResult.Add([](AdEvent e) {
    if (e == AdEvent::LoadAvaiable) throw std::runtime_error("handler broke");
  });
  banner->onResult.Add([&](AdEvent e) { later.push_back(TobrelBanner::AdEventName(e)); });
  // The 1 limits the throw to the first loadAd, the one for bad-1, so the load moves on to good
  // and succeeds.
  platform::AndroidScript::ThrowOn("loadAd", "java.lang.IllegalStateException: busy", 1);
  platform::AndroidScript::ThrowOn("showAd", "java.lang.IllegalStateException: no window", 1);
  banner->LoadAd([](AdEvent) { throw std::runtime_error("one-shot broke"); });
  Settle();
  const std::string tag = "[TobrelBanner] [TBanner/Banner] ";
  for (const char* line :
       {"loadAd exception: java.lang.IllegalStateException: busy", "one-shot error: one-shot broke",
        "onResult error: handler broke", "showAd exception: java.lang.IllegalStateException: no window"})
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, tag + line)) << line;
  EXPECT_THAT(LoadedIds(), ElementsAre("bad-1", "good"));
  // LoadAvaiable is absent because the throwing handler ended that dispatch before this
  // subscriber's turn. Later results reach it again.
  EXPECT_THAT(later, ElementsAre("LoadRequest", "ShowRequest", "ShowFailed"));
}

TEST_F(TobrelBannerTest, DestroyedObjectTakesItsAdAlongAndSaysSo) {
  // A period shorter than the 31 s stepped at the end, so a timer that outlived the object would
  // show up as a second destroyAd.
  Make([](TobrelBanner* b) { b->autoRefreshSeconds = 30; });
  banner->LoadAd();
  Settle();
  ASSERT_TRUE(platform::NativeAdPlugin::IsShown("Banner"));
  results.clear();
  platform::NativeAdPlugin::SendStray("Banner", "OnAdDestroyed", "");
  world.Step();
  EXPECT_THAT(results, ElementsAre("Destroyed"));
  EXPECT_FALSE(banner->IsReady());
  engine::Destroy(banner->gameObject());
  world.Step();
  EXPECT_THAT(results, ElementsAre("Destroyed", "Destroyed"));
  // One call only, from the object's destruction: the plugin's own destroyed message made the
  // banner report it but send nothing back.
  EXPECT_THAT(CallsOf("destroyAd"), ElementsAre("\"Banner\""));
  EXPECT_FALSE(platform::NativeAdPlugin::IsShown("Banner"));
  world.StepSeconds(31);
  EXPECT_EQ(CallsOf("destroyAd").size(), 1u) << "no refresh after the object went";
}

}  // namespace
