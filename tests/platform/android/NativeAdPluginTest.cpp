/*
 * Tests the native ad plugin through its Java interface: two manager classes hand out ad instances
 * by placement, and answers come back as messages addressed to the placement's name. The fixture
 * installs a message sink that stores object, method and argument in arrival order, and the
 * helpers filter that list. Calls such as loadAd and showAd only start work, so a test must let
 * the latency pass or drain the queue before it reads the messages. Problems with the call itself
 * surface at once as Java exceptions instead.
 */
#include <gmock/gmock.h>

#include "platform/ads/AdsScript.h"
#include "platform/ads/StandInTest.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidScript.h"
#include "platform/android/AndroidSystem.h"
#include "platform/android/NativeAdPlugin.h"

using namespace platform;
using ::testing::ElementsAre;

namespace {

using Msg = std::tuple<std::string, std::string, std::string>;

class NativeAdPluginTest : public StandInTest {
 protected:
  void SetUp() override {
    // The base setup resets the statics, so it has to run before the profile and the sink are
    // installed.
    StandInTest::SetUp();
    // Loads take 1 s here, which the tests rely on when they pass 0.9 s and 0.1 s. One unit fills
    // and the other does not, so a test picks the outcome by the unit id.
    DeviceProfile::Set(nlohmann::json::parse(R"({"ads": {"defaultLatencySeconds": 1,
      "units": {"native-1": {"adapter": "Liftoff", "valueMicros": 1500000, "precision": 1, "currencyCode": "EUR"},
                "native-empty": {"fill": false, "errorMessage": "No fill."}}}})"));
    NativeAdPlugin::SetMessageSink(
        [this](const std::string& o, const std::string& m, const std::string& a) { received.emplace_back(o, m, a); });
  }
  // What the game's bridge does: a fresh manager per call, the instance kept.
  static AndroidJavaObject Instance(const char* manager, const std::string& placement) {
    // The manager and class handles are disposed while the returned instance stays in use, so the
    // tests also cover that an instance does not depend on the handles that produced it.
    AndroidJavaClass cls(manager);
    auto m = cls.CallStatic<AndroidJavaObject>("getInstance");
    AndroidJavaClass player(AndroidSystem::PlayerClassName);
    auto activity = player.GetStatic<AndroidJavaObject>("currentActivity");
    auto instance = m.Call<AndroidJavaObject>("getOrCreateAdInstance", placement, activity);
    m.Dispose();
    cls.Dispose();
    return instance;
  }
  static void Load(AndroidJavaObject& instance, const std::string& unitId,
                   const std::string& layout = "ad_native_layout") {
    // The plugin expects these nine arguments; tests vary the unit and the layout and leave the
    // rest fixed.
    instance.Call("loadAd", unitId, layout, 1, 0, 4, 5, 0, false, true);
  }
  // Destroys by placement through the manager. The test's own instance handle stays valid and can
  // load again afterwards.
  static void Destroy(const char* manager, const std::string& placement) {
    AndroidJavaClass(manager).CallStatic<AndroidJavaObject>("getInstance").Call("destroyAd", placement);
  }
  // Gives the method names sent to one object in arrival order, leaving out messages to other
  // placements.
  std::vector<std::string> Methods(const std::string& object) const {
    std::vector<std::string> out;
    for (auto& [o, m, a] : received)
      if (o == object) out.push_back(m);
    return out;
  }
  std::string Arg(const std::string& object, const std::string& method) const {
    for (auto& [o, m, a] : received)
      if (o == object && m == method) return a;
    return "<none>";
  }
  std::vector<Msg> received;
};

TEST_F(NativeAdPluginTest, BothManagersKeepOneInstancePerPlacement) {
  for (const char* manager : {NativeAdPlugin::HollinManagerClass, NativeAdPlugin::TavManagerClass}) {
    SCOPED_TRACE(manager);
    auto a = Instance(manager, "Banner");
    EXPECT_EQ(a, Instance(manager, "Banner"));
    EXPECT_NE(a, Instance(manager, "NativeMREC"));
  }
  // The placement name alone is not the key: the two managers hold separate instances for the same
  // name.
  EXPECT_NE(Instance(NativeAdPlugin::HollinManagerClass, "Banner"),
            Instance(NativeAdPlugin::TavManagerClass, "Banner"));
}

TEST_F(NativeAdPluginTest, LoadAnswersReachThePlacementObjectAfterTheirLatency) {
  for (const char* manager : {NativeAdPlugin::HollinManagerClass, NativeAdPlugin::TavManagerClass}) {
    SCOPED_TRACE(manager);
    // Both rounds use the same placement names, so the messages of the first manager would
    // otherwise be counted for the second.
    received.clear();
    auto good = Instance(manager, "NativeInterstitial");
    auto bad = Instance(manager, "NativeMREC");
    Load(good, "native-1");
    Load(bad, "native-empty", "ad_mrec_layout");
    Pass(0.9);
    EXPECT_TRUE(received.empty()) << "answered before the latency";
    Pass(0.1);
    EXPECT_THAT(Methods("NativeInterstitial"), ElementsAre("OnAdLoaded"));
    auto loaded = nlohmann::json::parse(Arg("NativeInterstitial", "OnAdLoaded"));
    // The adapter given for the unit in the profile comes back under this key.
    EXPECT_EQ(loaded["mediationName"], "Liftoff");
    EXPECT_TRUE(loaded["responseId"].is_string());
    EXPECT_THAT(Methods("NativeMREC"), ElementsAre("OnAdFailedToLoad"));
    EXPECT_THAT(Arg("NativeMREC", "OnAdFailedToLoad"), ::testing::HasSubstr("No fill."));
  }
}

TEST_F(NativeAdPluginTest, InlineAdShowsInItsRectangleAndPays) {
  auto mrec = Instance(NativeAdPlugin::HollinManagerClass, "NativeMREC");
  mrec.Call("showAd", 10, 20, 300, 250);
  Settle();
  EXPECT_THAT(Methods("NativeMREC"), ElementsAre("OnAdShowFailed")) << "an ad shown before it loaded";

  received.clear();
  Load(mrec, "native-1", "ad_mrec_layout");
  Pass(1);
  mrec.Call("showAd", 10, 20, 300, 250);
  // The one message is OnAdLoaded from the load above; the answers to showAd are still queued.
  EXPECT_EQ(received.size(), 1u) << "show answers delivered inside the call";
  Settle();
  EXPECT_THAT(Methods("NativeMREC"), ElementsAre("OnAdLoaded", "OnAdShown", "OnAdShowSuccess", "OnAdPaid"));
  auto paid = nlohmann::json::parse(Arg("NativeMREC", "OnAdPaid"));
  EXPECT_EQ(paid["valueMicros"].get<long long>(), 1500000);
  EXPECT_EQ(paid["precision"], 1);
  EXPECT_EQ(paid["currencyCode"], "EUR");
  ASSERT_EQ(Face().VisibleBanners().size(), 1u);
  // The four numbers passed to showAd are used unchanged as left, top, width and height.
  EXPECT_EQ(Face().VisibleBanners().begin()->second.rect, (ScreenRect{10, 20, 300, 250}));
  EXPECT_TRUE(NativeAdPlugin::Click("NativeMREC"));
  // Destroying removes the banner but sends no message, so OnAdClicked stays the last one.
  Destroy(NativeAdPlugin::HollinManagerClass, "NativeMREC");
  Settle();
  EXPECT_EQ(Methods("NativeMREC").back(), "OnAdClicked") << "destroyAd answered with a message";
  EXPECT_TRUE(Face().VisibleBanners().empty());
}

TEST_F(NativeAdPluginTest, FullScreenAdAnswersDestroyedWhenThePlayerClosesIt) {
  // Replaces the fixture's whole profile: loads answer without delay, a unit not listed fills by
  // default, and the ad stays open until it is closed.
  DeviceProfile::Set(nlohmann::json::parse(R"({"ads": {"defaultLatencySeconds": 0, "closeAfterSeconds": -1}})"));
  auto inter = Instance(NativeAdPlugin::TavManagerClass, "NativeInterstitial");
  Load(inter, "any");
  Settle();
  inter.Call("showAd", 0, 0, 1080, 1920);
  Pass(30);
  // Nothing follows the payment for 30 s, so the close below cannot be mistaken for a timed one.
  EXPECT_EQ(Methods("NativeInterstitial").back(), "OnAdPaid");
  EXPECT_TRUE(NativeAdPlugin::IsShown("NativeInterstitial"));
  // A close by the player is reported as OnAdDestroyed, unlike a destroyAd call, which stays
  // silent. It also uses up the ad, so the next showAd fails until something is loaded again.
  ASSERT_TRUE(Face().CloseFullScreenAd());
  Settle();
  EXPECT_EQ(Methods("NativeInterstitial").back(), "OnAdDestroyed");
  inter.Call("showAd", 0, 0, 1080, 1920);
  Settle();
  EXPECT_EQ(Methods("NativeInterstitial").back(), "OnAdShowFailed") << "a closed ad can be shown again";
}

TEST_F(NativeAdPluginTest, ScriptCanWithholdDuplicateInventAndFailAnswers) {
  auto banner = Instance(NativeAdPlugin::TavManagerClass, "Banner");
  NativeAdPlugin::WithholdAnswers(true);
  Load(banner, "native-1", "ad_banner_layout");
  // Well past the 1 s latency, so the answer was due and is being held back.
  Pass(5);
  EXPECT_TRUE(received.empty());
  NativeAdPlugin::WithholdAnswers(false);
  // Turning withholding off does not send what was held; this call does, and it returns how many
  // answers it let go.
  EXPECT_EQ(NativeAdPlugin::ReleaseWithheld(), 1);
  Settle();
  EXPECT_THAT(Methods("Banner"), ElementsAre("OnAdLoaded"));

  received.clear();
  // One failed load now produces two identical messages, as a plugin that repeats itself would.
  NativeAdPlugin::SetDuplicateAnswers(true);
  Load(banner, "native-empty", "ad_banner_layout");
  Pass(1);
  EXPECT_THAT(Methods("Banner"), ElementsAre("OnAdFailedToLoad", "OnAdFailedToLoad"));

  // No instance exists for this name, and the message is delivered all the same, so the receiver
  // has to cope with an unknown object.
  NativeAdPlugin::SendStray("Nobody", "OnAdDestroyed", "");
  Settle();
  EXPECT_EQ(received.back(), (Msg{"Nobody", "OnAdDestroyed", ""}));

  // A scripted failure is thrown out of the call itself and does not arrive as a message.
  AndroidScript::ThrowOn("loadAd", "java.lang.IllegalStateException: plugin busy");
  EXPECT_THROW(Load(banner, "native-1"), AndroidJavaException);
  EXPECT_THROW(banner.Call("loadAd", "native-1", "layout", 1), AndroidJavaException) << "a short argument list";
  AndroidScript::ThrowOn("getOrCreateAdInstance");
  EXPECT_THROW(Instance(NativeAdPlugin::HollinManagerClass, "X"), AndroidJavaException);
}

TEST_F(NativeAdPluginTest, AnswersForADestroyedAdAreDropped) {
  auto mrec = Instance(NativeAdPlugin::HollinManagerClass, "NativeMREC");
  Load(mrec, "native-1");
  // The load is still pending at this point. Passing its full latency afterwards shows that the
  // answer was discarded and not just late.
  Destroy(NativeAdPlugin::HollinManagerClass, "NativeMREC");
  Pass(1);
  EXPECT_TRUE(received.empty());
  // A second load replaces the first one's answer.
  Load(mrec, "native-empty");
  // Both loads would answer at the same moment. A single OnAdLoaded shows that the failure of the
  // first was dropped, since it would have come as OnAdFailedToLoad.
  Load(mrec, "native-1");
  Pass(1);
  EXPECT_THAT(Methods("NativeMREC"), ElementsAre("OnAdLoaded"));
}

TEST_F(NativeAdPluginTest, ScriptedShowFailureOfALoadedAdKeepsItLoaded) {
  auto banner = Instance(NativeAdPlugin::HollinManagerClass, "Banner");
  Load(banner, "native-1", "ad_banner_layout");
  Pass(1);
  // Show answers are queued by unit id, not by placement, and this one serves a single show.
  ads::AdsScript::QueueShow("native-1", {.failToOpen = true, .errorMessage = "Renderer crashed"});
  received.clear();
  banner.Call("showAd", 0, 1770, 1080, 150);
  Settle();
  EXPECT_THAT(Methods("Banner"), ElementsAre("OnAdShowFailed"));
  // The argument is the plain error text here, while OnAdPaid carries JSON.
  EXPECT_EQ(Arg("Banner", "OnAdShowFailed"), "Renderer crashed");
  EXPECT_TRUE(Face().VisibleBanners().empty());
  banner.Call("showAd", 0, 1770, 1080, 150);
  Settle();
  // The list was not cleared after the failed show, so it starts with that failure. No load
  // happened in between.
  EXPECT_THAT(Methods("Banner"), ElementsAre("OnAdShowFailed", "OnAdShown", "OnAdShowSuccess", "OnAdPaid"))
      << "the next show draws the ad that stayed loaded";
  EXPECT_EQ(Face().VisibleBanners().size(), 1u);
}

TEST_F(NativeAdPluginTest, ProfileCanMakeOnlyThePluginFailToStart) {
  struct Case {
    nlohmann::json setupFails;
    bool fails;
  };
  // The string "yes" stands for a value of the wrong type: it draws a warning and counts as false,
  // so the plugin starts.
  for (const Case& c : {Case{true, true}, Case{false, false}, Case{"yes", false}}) {
    SCOPED_TRACE(c.setupFails.dump());
    engine::LogCapture logs;
    // Statics are not reset between cases, so the second case also shows that a failed start does
    // not stick once the profile changes.
    DeviceProfile::Set(nlohmann::json{{"nativeAds", {{"setupFails", c.setupFails}}}});
    EXPECT_EQ(logs.Contains(engine::LogLevel::Warning, "nativeAds.setupFails: expected a boolean"),
              c.setupFails.is_string());
    for (const char* manager : {NativeAdPlugin::HollinManagerClass, NativeAdPlugin::TavManagerClass}) {
      if (!c.fails) {
        EXPECT_FALSE(Instance(manager, "Banner").IsNull());
        continue;
      }
      try {
        Instance(manager, "Banner");
        // Reached when nothing was thrown. The failure is recorded without leaving the test, so
        // the other manager is still tried.
        ADD_FAILURE() << manager << " started";
      } catch (const AndroidJavaException& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr(std::string(manager) + " could not start"));
      }
    }
    // The rest of the Android layer is there.
    AndroidJavaClass player(AndroidSystem::PlayerClassName);
    EXPECT_FALSE(player.GetStatic<AndroidJavaObject>("currentActivity").IsNull());
  }
}

}  // namespace
