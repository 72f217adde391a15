/*
 * Drives one native ad component through loading, showing, clicks, failures, payment and
 * destruction, and checks both the results it raises and the calls it makes to the Android plugin.
 * Every test builds its ad with Make, acts on it, then lets the world run so that the plugin's
 * answers arrive. Requests are therefore checked before Settle or Step and answers after it. Tests
 * that rebuild the ad for each case restart the world first, and faults that must hit the plugin's
 * set-up are arranged before Make, because the set-up already runs there. Expected rectangles
 * assume a screen 1080 x 1920 pixels with y measured from the top.
 */
#include "Base/Ads/Scripts/TobrelAd.h"

#include <gmock/gmock.h>

#include "NativeAdScene.h"
#include "engine/core/Objects.h"
#include "engine/ui/Camera.h"
#include "platform/ads/AdsScript.h"
#include "platform/android/NativeAdPlugin.h"
#include "platform/attribution/AttributionScript.h"

using ::testing::ElementsAre;
using AdEvent = TobrelAd::AdEvent;

namespace {

// Results are kept as names in one list, so a test can check the order across both events, such as
// LoadNotAvaiable followed by onAllIdsFailed.
class TobrelAdTest : public NativeAdScene {
 protected:
  // One native ad named "NativeMREC" whose placeholder is a 300 x 250 rectangle at (100, 400) of an
  // overlay canvas; it loads only when asked. `configure` sets scene data before it wakes.
  TobrelAd* Make(const std::function<void(TobrelAd*)>& configure = nullptr) {
    world.StartWithScene("Main", [&] {
      engine::Canvas* canvas = AddCanvas();
      engine::GameObject* placeholder = AddPlaceholder(canvas, "Placeholder", {100, 400}, {300, 250});
      ad = engine::GameObject::Create("Ad")->AddComponent<TobrelAd>();
      ad->placementName = "NativeMREC";
      ad->itemName = "MREC";
      ad->priorityAdUnitIds = {"good"};
      ad->layoutName = "ad_mrec_layout";
      ad->showOnLoaded = false;
      ad->loadOnStart = false;
      ad->canvas = canvas;
      ad->placeholderGo = placeholder;
      // Runs after the defaults so that a test can override any of them, and after `ad` is
      // assigned. The recording handlers are added later, so they come before any subscriber a
      // test adds once Make has returned.
      if (configure) configure(ad.get());
      ad->onResult.Add([this](AdEvent e) { results.push_back(TobrelAd::AdEventName(e)); });
      ad->onAllIdsFailed.Add([this] { results.push_back("onAllIdsFailed"); });
    });
    return ad.get();
  }
  // Reads through placeholderGo, so it must not be called in a test that sets the placeholder to
  // null.
  bool PlaceholderShown() const { return ad->placeholderGo->activeSelf(); }

  // Points at the ad of the latest Make; after a world restart, call Make again before using it.
  engine::Ref<TobrelAd> ad;
  // Belongs to the fixture, not the world, so it survives world.Restart(). Loops that check it
  // must clear it, or results of the previous case would be counted too.
  std::vector<std::string> results;
};

TEST_F(TobrelAdTest, MadeItTakesThePlacementNameHidesThePlaceholderAndLoadsOnStartWhenAsked) {
  Make([](TobrelAd* a) { a->loadOnStart = true; });
  EXPECT_EQ(ad->gameObject()->name, "NativeMREC") << "answers are addressed by placement name";
  EXPECT_FALSE(PlaceholderShown());
  EXPECT_THAT(CallsOf("getOrCreateAdInstance"), ElementsAre(::testing::StartsWith("\"NativeMREC\", <")))
      << "the placement and the host activity";
  EXPECT_THAT(CallsOf("loadAd"), ElementsAre("\"good\", \"ad_mrec_layout\", 1, 0, 4, 5, 0, false, true"));
  // The status moves to LoadRequest although no event is raised, so a caller can learn of a
  // started load only by asking for the status.
  EXPECT_EQ(ad->Status(), AdEvent::LoadRequest);
  EXPECT_TRUE(results.empty()) << "a load that starts raises nothing";
  Settle();
  EXPECT_THAT(results, ElementsAre("LoadAvaiable"));
  EXPECT_TRUE(ad->isCanShowAd());
  EXPECT_EQ(ad->AdapterName(), "Liftoff");
}

// A failed id leads to the next one and the first success ends the search: with bad-1, good-2,
// good, the last is never requested. Empty ids are skipped without a plugin call. An empty list
// aborts before any id is tried and so raises no onAllIdsFailed, while a list of only empty ids
// counts as exhausted and does raise it.
TEST_F(TobrelAdTest, IdsAreTriedInOrderUntilOneLoads) {
  struct Case {
    const char* name;
    std::vector<std::string> ids;
    int throwingLoads;  // loadAd calls the plugin refuses
    std::vector<std::string> tried;
    std::vector<std::string> results;
  };
  const Case cases[] = {
      {"no ids", {}, 0, {}, {"LoadNotAvaiable"}},
      {"first id empty", {"", "good"}, 0, {"good"}, {"LoadAvaiable"}},
      {"two failing ids", {"bad-1", "bad-2"}, 0, {"bad-1", "bad-2"}, {"LoadNotAvaiable", "onAllIdsFailed"}},
      {"only empty ids", {"", ""}, 0, {}, {"LoadNotAvaiable", "onAllIdsFailed"}},
      {"a failing id then a good one", {"bad-1", "good-2", "good"}, 0, {"bad-1", "good-2"}, {"LoadAvaiable"}},
      {"the plugin refuses the first call", {"bad-1", "good"}, 1, {"bad-1", "good"}, {"LoadAvaiable"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.Restart();
    platform::DeviceProfile::Set(Profile());
    results.clear();
    Make([&](TobrelAd* a) { a->priorityAdUnitIds = c.ids; });
    // Only the first loadAd call throws, so the second id goes through. The refused call still
    // appears among the tried ids, and the exception is treated like a failure answer: the load
    // moves on to the next id.
    if (c.throwingLoads) platform::AndroidScript::ThrowOn("loadAd", "java.lang.IllegalStateException: busy", 1);
    ad->LoadAd();
    Settle();
    EXPECT_EQ(LoadedIds(), c.tried);
    EXPECT_EQ(results, c.results);
    EXPECT_EQ(world.Logs().Count("[NativeMREC] No ad unit IDs in priorityAdUnitIds. Aborting load."),
              c.ids.empty() ? 1 : 0);
    // The number of refused calls is also the number of expected log lines, one for each
    // exception.
    EXPECT_EQ(world.Logs().Count("[NativeMREC] loadAd exception: java.lang.IllegalStateException: busy"),
              c.throwingLoads);
  }
}

// Without showOnLoaded, a second LoadAd requests the id again, giving two loads and no show. With
// it, the ad is already on screen after the first load, so the second call reaches the plugin
// neither to load nor to show and only raises ShowSuccess again.
TEST_F(TobrelAdTest, LoadingALoadedAdLoadsAnewOrShowsItByShowOnLoaded) {
  struct Case {
    bool showOnLoaded;
    std::vector<std::string> results;  // after the second LoadAd
    std::vector<std::string> loads;
    size_t shows;
  };
  for (const Case& c : {Case{false, {"LoadAvaiable"}, {"good", "good"}, 0}, Case{true, {"ShowSuccess"}, {"good"}, 1}}) {
    SCOPED_TRACE(c.showOnLoaded ? "shows itself" : "shown by others");
    world.Restart();
    platform::DeviceProfile::Set(Profile());
    Make([&](TobrelAd* a) { a->showOnLoaded = c.showOnLoaded; });
    ad->LoadAd();
    Settle();
    EXPECT_EQ(CallsOf("showAd").size(), c.shows) << "a loaded ad shows itself only with showOnLoaded";
    // Drops the results of the first load and show, so that the table lists just what the second
    // LoadAd causes.
    results.clear();
    ad->LoadAd();
    if (!c.showOnLoaded) {
      EXPECT_EQ(ad->Status(), AdEvent::LoadRequest);
      EXPECT_TRUE(ad->isCanShowAd()) << "still loaded until the answer";
    }
    Settle();
    EXPECT_EQ(results, c.results);
    EXPECT_EQ(LoadedIds(), c.loads);
    EXPECT_EQ(CallsOf("showAd").size(), c.shows);
  }
}

TEST_F(TobrelAdTest, ShowingRepeatsTheStatusWithoutASecondShowUntilAFailureOrAClick) {
  Make();
  ad->LoadAd();
  // No answer has arrived yet, so the ad raises its current status and makes no show call. The
  // request is not remembered either: the test has to call ShowAd again after the load.
  ad->ShowAd();
  EXPECT_THAT(results, ElementsAre("LoadRequest")) << "a show asked for during a load";
  Settle();

  results.clear();
  ad->ShowAd();
  EXPECT_TRUE(PlaceholderShown());
  ad->ShowAd();
  EXPECT_THAT(results, ElementsAre("ShowRequest", "ShowRequest"));
  // The placeholder's top edge is 400 + 250 = 650 above the bottom, and 1920 - 650 = 1270 from the
  // top. Two ShowAd calls made one plugin call, because the second found a request pending.
  EXPECT_THAT(CallsOf("showAd"), ElementsAre("100, 1270, 300, 250"));
  Settle();
  ad->ShowAd();
  EXPECT_THAT(results, ElementsAre("ShowRequest", "ShowRequest", "Show", "ShowSuccess", "ShowSuccess"));
  EXPECT_EQ(CallsOf("showAd").size(), 1u);

  // A click ends the shown state, which is what lets the next ShowAd reach the plugin instead of
  // repeating ShowSuccess.
  ASSERT_TRUE(platform::NativeAdPlugin::Click("NativeMREC"));
  Settle();
  ad->ShowAd();
  EXPECT_EQ(CallsOf("showAd").size(), 2u) << "shown again after a click";
  Settle();

  // Queued once the second show has settled, so it is the third show that fails to open.
  platform::ads::AdsScript::QueueShow("good", {.failToOpen = true});
  ASSERT_TRUE(platform::NativeAdPlugin::Click("NativeMREC"));
  Settle();
  results.clear();
  ad->ShowAd();
  Settle();
  EXPECT_THAT(results, ElementsAre("ShowRequest", "ShowFailed"));
  EXPECT_FALSE(PlaceholderShown());
  EXPECT_TRUE(ad->isCanShowAd()) << "a failed show keeps the ad";
  ad->ShowAd();
  // The four calls are the first show, the one after the click, the one that failed, and this one.
  EXPECT_EQ(CallsOf("showAd").size(), 4u) << "shown again after a failure";
}

TEST_F(TobrelAdTest, PlaceholderRectangleIsRoundedToWholePixelsFromTheTop) {
  struct Case {
    const char* name;
    engine::Vector2 bottomLeft, size;
    float scale;
    engine::ScreenRect expected;
  };
  // The y value is 1920 minus the top edge: 100 + 50 = 150 gives 1770, and 1920 - 1809.5 = 110.5
  // gives 110. In the inverted case the top-right corner lands at (350, 480), so y is 1920 - 480 =
  // 1440, x stays 400, and the negative width and height become 0.
  const Case cases[] = {
      {"x 10.5 rounds down to even", {10.5f, 100}, {200, 50}, 1, {10, 1770, 200, 50}},
      {"x 11.5 rounds up to even", {11.5f, 100}, {200, 50}, 1, {12, 1770, 200, 50}},
      {"top edge 1800 above the bottom", {0, 1700}, {1080, 100}, 1, {0, 120, 1080, 100}},
      {"top edge at 1809.5", {0, 1709.5f}, {300, 100}, 1, {0, 110, 300, 100}},
      // Mirrored, its top-right corner lies left of and below its bottom-left one.
      {"corners inverted", {400, 500}, {50, 20}, -1, {400, 1440, 0, 0}},
  };
  // One ad serves all cases, since GetPlaceholderRect measures the placeholder anew on each call
  // and needs no loaded ad.
  Make();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Place(ad->placeholderGo.get(), c.bottomLeft, c.size);
    ad->placeholderGo->transform()->SetLocalScale({c.scale, c.scale, 1});
    const engine::ScreenRect r = ad->GetPlaceholderRect();
    EXPECT_EQ(std::vector<float>({r.x, r.y, r.width, r.height}),
              std::vector<float>({c.expected.x, c.expected.y, c.expected.width, c.expected.height}));
  }
}

// The rectangle sent to the plugin is fixed by the first show, so moving the placeholder later
// does not move the ad. GetPlaceholderRect still follows the move: a top edge at 160 gives y =
// 1920 - 160 = 1760.
TEST_F(TobrelAdTest, LaterShowsKeepTheFirstRectangleWhileThePlaceholderReportsWhereItIsNow) {
  Make();
  ad->LoadAd();
  Settle();
  ad->ShowAd();
  Settle();
  Place(ad->placeholderGo.get(), {0, 0}, {1080, 160});
  ASSERT_TRUE(platform::NativeAdPlugin::Click("NativeMREC"));
  Settle();
  ad->ShowAd();
  EXPECT_THAT(CallsOf("showAd"), ElementsAre("100, 1270, 300, 250", "100, 1270, 300, 250"));
  const engine::ScreenRect now = ad->GetPlaceholderRect();
  EXPECT_EQ(std::vector<float>({now.x, now.y, now.width, now.height}), std::vector<float>({0, 1760, 1080, 160}));
}

// The test never assigns uiCamera; showing the ad fills it with the camera tagged MainCamera and
// hands the same camera to the canvas. The placeholder's x becomes 100 - 40 = 60, while y stays
// 1270 because the camera is at mid-height, 960.
TEST_F(TobrelAdTest, CameraCanvasIsSeenThroughTheMainCameraWhichItKeeps) {
  engine::Ref<engine::Camera> camera;
  Make([&](TobrelAd* a) {
    a->canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    camera = go->AddComponent<engine::Camera>();
    // Standing 40 px right of the screen's centre, the camera sees the world 40 px to the left.
    go->transform()->SetPosition({580, 960, 0});
  });
  ad->LoadAd();
  Settle();
  ad->ShowAd();
  EXPECT_EQ(ad->uiCamera.get(), camera.get());
  EXPECT_EQ(ad->canvas->worldCamera.get(), camera.get());
  EXPECT_THAT(CallsOf("showAd"), ElementsAre("60, 1270, 300, 250"));
}

// The loaded answer counts even if its text is empty, is not JSON, or lacks a usable
// mediationName. Only the adapter name suffers and becomes Unknown, also when the value is a
// number such as 7.
TEST_F(TobrelAdTest, LoadedAnswerNamesTheAdapterWhenItCan) {
  struct Case {
    const char* text;
    const char* adapter;
  };
  for (const Case& c :
       {Case{"", "Unknown"}, Case{"not json", "Unknown"}, Case{R"({"responseId": "r-1"})", "Unknown"},
        Case{R"({"mediationName": 7})", "Unknown"}, Case{R"({"mediationName": "Mintegral"})", "Mintegral"}}) {
    SCOPED_TRACE(c.text);
    world.Restart();
    results.clear();
    Make();
    // Making the ad may log lines of its own; clearing them lets the final check demand no entries
    // at all from the answer.
    world.Logs().Clear();
    platform::NativeAdPlugin::SendStray("NativeMREC", "OnAdLoaded", c.text);
    world.Step();
    EXPECT_THAT(results, ElementsAre("LoadAvaiable"));
    EXPECT_TRUE(ad->isCanShowAd());
    EXPECT_EQ(ad->AdapterName(), c.adapter);
    EXPECT_EQ(world.Logs().Entries().size(), 0u) << "an unreadable answer is ignored silently";
  }
}

// Revenue arrives in millionths: 1500000 becomes 1.5. Missing keys fall back to 0, USD and
// precision 0 and are still reported, and unknown keys are ignored. Empty text is dropped without
// a log line, while unreadable text or a value of the wrong type is logged and not reported.
TEST_F(TobrelAdTest, PaidAnswerReportsTheRevenueToAttribution) {
  struct Case {
    const char* name;
    std::string text;
    bool attributionFails;
    std::string line;  // the info or warning line it writes ("" none)
    // Zero cannot mark a missing report, because the case with missing keys expects a real report
    // of 0.
    double revenue;    // negative: no report taken
    const char* currency;
  };
  const Case cases[] = {
      {"micros, precision, no currency", R"({"valueMicros": 1500000, "precision": 1})", false,
       "[NativeMREC] Ad paid event: 1.5 USD (precision: 1) via Liftoff", 1.5, "USD"},
      {"its own currency", R"({"valueMicros": 250000, "currencyCode": "EUR", "extra": true})", false,
       "[NativeMREC] Ad paid event: 0.25 EUR (precision: 0) via Liftoff", 0.25, "EUR"},
      {"missing keys", "{}", false, "[NativeMREC] Ad paid event: 0 USD (precision: 0) via Liftoff", 0, "USD"},
      {"empty", "", false, "", -1, ""},
      {"not JSON", "paid!", false, "[NativeMREC] OnAdPaid parse error: ", -1, ""},
      {"a wrong type", R"({"valueMicros": "lots"})", false, "[NativeMREC] OnAdPaid parse error: valueMicros", -1, ""},
      {"attribution refuses", R"({"valueMicros": 10})", true, "[NativeMREC] OnAdPaid parse error: ", -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.Restart();
    platform::DeviceProfile::Set(Profile());
    Make([](TobrelAd* a) { a->itemName = "Home MREC"; });
    // The paid message does not name the network; the adapter name learned from this load supplies
    // the Liftoff seen in the log line and the report.
    ad->LoadAd();
    Settle();
    // The refusal is caught in the same way as bad text, so it appears under the parse error
    // prefix rather than escaping from the message handler.
    if (c.attributionFails) platform::attribution::AttributionScript::SetFailure("offline");
    world.Logs().Clear();
    platform::NativeAdPlugin::SendStray("NativeMREC", "OnAdPaid", c.text);
    world.Step();
    EXPECT_EQ(world.Logs().Count("[NativeMREC] OnAdPaid message: " + c.text), c.text.empty() ? 0 : 1);
    if (!c.line.empty()) { EXPECT_TRUE(world.Logs().Contains(c.line)) << world.Logs().Dump(); }
    const auto reports = platform::attribution::AttributionScript::AcceptedReports();
    if (c.revenue < 0) {
      EXPECT_TRUE(reports.empty());
      continue;
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].MonetizationNetwork, "Liftoff");
    EXPECT_EQ(reports[0].Mediation, platform::attribution::MediationNetwork::GoogleAdMob);
    EXPECT_DOUBLE_EQ(reports[0].Revenue, c.revenue);
    EXPECT_EQ(reports[0].Currency, c.currency);
    // Mind the mapping: ad_unit carries the placementName, while placement carries the itemName.
    EXPECT_EQ(reports[0].Parameters,
              (std::map<std::string, std::string>{
                  {"ad_unit", "NativeMREC"}, {"placement", "Home MREC"}, {"ad_type", "native"}}));
  }
}

TEST_F(TobrelAdTest, DestroyingTellsThePluginEvenWithoutAnInstanceAndTheNextLoadAsksForOne) {
  // Must be armed before Make, since the plugin is set up while the ad is being made. It throws
  // once, so the next attempt succeeds.
  platform::AndroidScript::ThrowOn("getOrCreateAdInstance", "java.lang.RuntimeException: no activity", 1);
  Make();
  EXPECT_TRUE(world.Logs().Contains(
      engine::LogLevel::Error, "[NativeMREC] Android plugin init failed: java.lang.RuntimeException: no activity"));
  // The plugin is addressed by placement name, so the destroy call goes out even though the set-up
  // left no instance.
  ad->DestroyAd();
  EXPECT_THAT(CallsOf("destroyAd"), ElementsAre("\"NativeMREC\""));
  EXPECT_THAT(results, ElementsAre("None"));

  ad->LoadAd();  // the set-up is tried again, and works now
  Settle();
  ad->ShowAd();
  EXPECT_TRUE(PlaceholderShown());
  ad->DestroyAd();
  EXPECT_FALSE(PlaceholderShown());
  EXPECT_FALSE(ad->isCanShowAd());
  EXPECT_EQ(ad->Status(), AdEvent::None);
  ad->LoadAd();
  // The three requests are the one that threw in Make, the retry by the first LoadAd, and this one
  // after DestroyAd gave the instance up.
  EXPECT_EQ(CallsOf("getOrCreateAdInstance").size(), 3u) << "a destroyed instance is asked for again";
  Settle();
  EXPECT_EQ(results.back(), "LoadAvaiable");
}

// The one-shot hears each result before the onResult subscribers. LoadAvaiable does not end it
// here because the show is still to come; ShowSuccess does, so the later Click reaches onResult
// alone.
TEST_F(TobrelAdTest, OneShotIsKeptAfterLoadAvaiableAndDroppedAfterAFinalResult) {
  Make([](TobrelAd* a) { a->showOnLoaded = true; });
  std::vector<std::string> oneShot;
  ad->StartRoutine(ad->IELoadAd([&](AdEvent e) { oneShot.push_back(TobrelAd::AdEventName(e)); }, "Home", 5));
  // Checked before Settle: the routine takes over the given name as soon as it starts, without
  // waiting for the load.
  EXPECT_EQ(ad->itemName, "Home");
  Settle();
  EXPECT_THAT(oneShot, ElementsAre("LoadAvaiable", "ShowRequest", "Show", "ShowSuccess"));
  EXPECT_THAT(results, ElementsAre("LoadAvaiable", "ShowRequest", "Show", "ShowSuccess")) << "after the one-shot";
  ASSERT_TRUE(platform::NativeAdPlugin::Click("NativeMREC"));
  Settle();
  EXPECT_EQ(oneShot.size(), 4u) << "dropped after ShowSuccess";
  EXPECT_EQ(results.back(), "Click");
}

// The last argument of IELoadAd is a limit in seconds: with 2, nothing has been raised at 1.9 and
// LoadTimeOut has been by 2.1. With a failing id the one-shot gets LoadNotAvaiable before the
// limit, and the count stays at one afterwards.
TEST_F(TobrelAdTest, WaitingLoadEndsWithATimeOutOrTheFailure) {
  struct Case {
    std::vector<std::string> ids;
    bool answers;
    std::vector<std::string> oneShot;
  };
  // The failure is final: the one-shot is dropped before the routine raises it once more.
  for (const Case& c : {Case{{"good"}, false, {"LoadTimeOut"}}, Case{{"bad-1"}, true, {"LoadNotAvaiable"}}}) {
    world.Restart();
    platform::DeviceProfile::Set(Profile());
    Make([&](TobrelAd* a) { a->priorityAdUnitIds = c.ids; });
    // Withholding answers leaves the load request pending, so only the time limit can end the
    // wait.
    platform::NativeAdPlugin::WithholdAnswers(!c.answers);
    std::vector<std::string> oneShot;
    ad->StartRoutine(ad->IELoadAd([&](AdEvent e) { oneShot.push_back(TobrelAd::AdEventName(e)); }, "", 2));
    world.StepSeconds(1.9);
    EXPECT_EQ(oneShot.size(), c.answers ? 1u : 0u);
    world.StepSeconds(0.2);
    EXPECT_EQ(oneShot, c.oneShot);
    EXPECT_EQ(ad->itemName, "MREC") << "an empty name keeps the object's";
  }
}

// Exceptions from the one-shot and from onResult subscribers are caught separately, each with its
// own warning. A throwing subscriber cuts off those added after it, but only for that result:
// `later` misses LoadAvaiable yet receives ShowRequest. The status is updated regardless.
TEST_F(TobrelAdTest, ThrowingHandlersAreLoggedAndEndOnlyTheirOwnDispatch) {
  Make();
  std::vector<std::string> later;
  ad->onResult.Add([](AdEvent e) {
    if (e == AdEvent::LoadAvaiable) throw std::runtime_error("handler broke");
  });
  ad->onResult.Add([&](AdEvent e) { later.push_back(TobrelAd::AdEventName(e)); });
  ad->StartRoutine(ad->IEShowAd([](AdEvent) { throw std::runtime_error("one-shot broke"); }, ""));
  ad->LoadAd();
  Settle();
  EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, "[NativeMREC] one-shot callback error: one-shot broke"));
  EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, "[NativeMREC] onResult event error: handler broke"));
  EXPECT_TRUE(later.empty()) << "a subscriber after the throwing one missed LoadAvaiable";
  EXPECT_EQ(ad->Status(), AdEvent::LoadAvaiable);
  ad->ShowAd();
  EXPECT_THAT(later, ElementsAre("ShowRequest"));
}

// When the plugin cannot start, a load fails as if every id had: the callers fall back to the ads
// SDK instead of waiting for an answer that never comes.
TEST_F(TobrelAdTest, PluginThatCannotStartFailsEveryLoad) {
  struct Case {
    const char* profile;
    const char* initLine;
  };
  for (const Case& c :
       {Case{R"({"nativeAds": {"setupFails": true}})",
             "[NativeMREC] Android plugin init failed: java.lang.IllegalStateException: com.hollin.plugins."
             "TobrelAdManager could not start its ad service"},
        Case{R"({"android": {"available": false}})", "[NativeMREC] Android plugin init failed: The Android bridge"}}) {
    SCOPED_TRACE(c.profile);
    world.Restart();
    // Has to precede Make, which already attempts the set-up and logs the first error.
    platform::DeviceProfile::Set(nlohmann::json::parse(c.profile));
    results.clear();
    Make();
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, c.initLine)) << world.Logs().Dump();
    ad->LoadAd();
    // Checked without Settle: the failure is raised inside LoadAd itself, since no plugin answer
    // can follow.
    EXPECT_THAT(results, ElementsAre("LoadNotAvaiable", "onAllIdsFailed"));
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 3) << "set-up twice, then the load";
    EXPECT_TRUE(world.Logs().Contains("[NativeMREC] LoadAd: adInstance is null after InitializePlugin."));
    EXPECT_TRUE(LoadedIds().empty());
  }
}

// A loaded ad with nothing to draw it reports itself shown and gone, so that a completion waiting
// for its close runs.
TEST_F(TobrelAdTest, LoadedAdWithoutAPluginIsShownAndGoneAtOnce) {
  platform::DeviceProfile::Set(nlohmann::json::parse(R"({"nativeAds": {"setupFails": true}})"));
  Make();
  // With no plugin instance a real load cannot succeed, so a message sent directly is the way to
  // get the ad into the loaded state.
  platform::NativeAdPlugin::SendStray("NativeMREC", "OnAdLoaded", "");  // a stray answer
  world.Step();
  ad->ShowAd();
  EXPECT_THAT(results, ElementsAre("LoadAvaiable", "ShowSuccess", "None"));
  EXPECT_FALSE(ad->isCanShowAd());
  EXPECT_FALSE(PlaceholderShown());
  EXPECT_TRUE(CallsOf("showAd").empty());
}

// A failure answer that comes after the ad was destroyed finds no plugin instance for the next id:
// the load ends as failed rather than waiting for an answer that never comes.
TEST_F(TobrelAdTest, AFailureAnswerAfterADestroyEndsTheLoadAsFailed) {
  Make([](TobrelAd* a) { a->priorityAdUnitIds = {"bad-1", "good"}; });
  ad->LoadAd();
  // Comes before the answer for bad-1 is processed, so the id list is only half used when the
  // failure arrives. Unlike a new LoadAd, moving on to the next id does not ask for a new
  // instance, so "good" never reaches the plugin.
  ad->DestroyAd();
  // Removes the None that DestroyAd raised, leaving only what the late answer causes.
  results.clear();
  platform::NativeAdPlugin::SendStray("NativeMREC", "OnAdFailedToLoad", "Error code 3: No fill.");
  world.Step();
  EXPECT_THAT(results, ElementsAre("LoadNotAvaiable", "onAllIdsFailed"));
  EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "[NativeMREC] adInstance null. Cannot load."));
  EXPECT_THAT(LoadedIds(), ElementsAre("bad-1"));
}

// Without a canvas the ad cannot be placed, so ShowAd gives it up. One None comes from the
// destruction and the other from ShowAd itself, so subscribers must tolerate the repeat.
TEST_F(TobrelAdTest, ShowWithoutACanvasDestroysTheAdAndReportsNoneTwice) {
  Make([](TobrelAd* a) { a->canvas = nullptr; });
  ad->LoadAd();
  Settle();
  results.clear();
  ad->ShowAd();
  EXPECT_THAT(results, ElementsAre("None", "None"));
  EXPECT_THAT(CallsOf("destroyAd"), ElementsAre("\"NativeMREC\""));
  EXPECT_TRUE(CallsOf("showAd").empty());
  EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, "[NativeMREC] ShowAd: no camera for the canvas"));
}

// A missing placeholder is logged as an error but does not stop the show, which goes out with an
// all-zero rectangle. An OnAdDestroyed message ends the loaded state and raises None, but unlike
// DestroyAd it leaves the instance in place, so the next load asks for no new one.
TEST_F(TobrelAdTest, DestroyedAnswerKeepsTheInstanceAndAMissingPlaceholderShowsAtZero) {
  Make([](TobrelAd* a) { a->placeholderGo = nullptr; });
  ad->LoadAd();
  Settle();
  ad->ShowAd();
  EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "Placeholder or Canvas is not assigned."));
  EXPECT_THAT(CallsOf("showAd"), ElementsAre("0, 0, 0, 0"));
  Settle();
  results.clear();
  platform::NativeAdPlugin::SendStray("NativeMREC", "OnAdDestroyed", "");
  world.Step();
  EXPECT_THAT(results, ElementsAre("None"));
  EXPECT_FALSE(ad->isCanShowAd());
  ad->LoadAd();
  EXPECT_EQ(CallsOf("getOrCreateAdInstance").size(), 1u) << "the plugin's instance is kept";
}

}  // namespace
