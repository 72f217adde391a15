/*
 * Runs the native ad facade in the loading scene against scripted plugin answers and checks what
 * the player, the ad manager and the plugin get to see. A test boots the world, queues the load or
 * show results it needs before the calls that use them, then steps time until the answers arrive.
 * Results are read from plugin messages, bridge calls, sent events, logs and the ads visible on
 * the face. The facade and AdManager share the interstitial cooldown and the pending reward, so
 * many tests follow the order in which a close touches both.
 */
#include "Base/Ads/Scripts/TAdManager.h"

#include <gmock/gmock.h>

#include "DromelSDK/GameConfig.h"
#include "engine/core/EngineCore.h"
#include "engine/core/Objects.h"
#include "engine/ui/Canvas.h"
#include "game/DromelSDK/AdManagerFixture.h"
#include "platform/DeviceProfile.h"
#include "platform/android/AndroidScript.h"
#include "platform/android/NativeAdPlugin.h"

using platform::NativeAdPlugin;
using ::testing::ElementsAre;
using AdEvent = TobrelAd::AdEvent;

namespace {

// The facade of the loading scene with the build's five native ads; the plugin answers each load
// after 0.5 s and the player closes a full-screen ad at once unless a test says otherwise.
class TAdManagerTest : public AdManagerFixture {
 protected:
  // The loading scene is up with the plugin answering; the ads SDK starts soon after.
  TAdManager& Up(std::vector<AdUnitConfig> units = {}) {
    // Booting comes first, and only then is the plugin allowed to answer. A test that calls Boot
    // alone leaves the native loads unanswered.
    Boot(std::move(units));
    LetNativeAdsAnswer();
    return Facade();
  }
  // Returns false if the ad is still not loaded when the limit of 128 is reached, so callers
  // assert the result before they show it. The ad itself must not be null.
  bool StepUntilLoaded(const engine::Ref<TobrelAd>& ad) {
    return world.StepUntil([&] { return ad->Status() == AdEvent::LoadAvaiable; }, 128);
  }
  // How often the plugin has shown the placement's ad, and how often it was asked to load one.
  static int Shown(const std::string& placement) {
    // Counts the shows so far, not what is visible now: an ad that is hidden and shown again
    // counts twice.
    int n = 0;
    for (const auto& m : NativeAdPlugin::MessagesTo(placement)) n += m.method == "OnAdShown";
    return n;
  }
  static std::vector<std::string> Requests(const AdManager::TestSeam& seam) {
    // Each request becomes its type and position, such as "Interstitial replay", in the order the
    // requests were made.
    std::vector<std::string> out;
    for (const auto& r : seam.requests) out.push_back(std::string(AdUnitConfig::AdTypeName(r.type)) + " " + r.position);
    return out;
  }
  static void PlayerClosesAds(bool atOnce) {
    // With 0 the ad closes as soon as it is open; with -1 it stays until the test closes it
    // through the face.
    platform::DeviceProfile::Set({{"ads", {{"closeAfterSeconds", atOnce ? 0 : -1}}}});
  }
};

TEST_F(TAdManagerTest, InterstitialNotLoadedCompletesFirstAndThenGoesToTheAdManager) {
  AdManager::TestSeam& seam = AdManager::InstallTestSeam();
  Boot({});               // the plugin does not answer: nothing native is loaded
  seam.requests.clear();  // the loading scene's own banner request
  std::vector<std::string> order;
  Facade().ShowInterstitial(AdType::Interstitial, "replay", [&] {
    // The label depends on whether the ad manager had been asked when the completion ran, so
    // "complete" proves that the completion came first.
    order.push_back(seam.requests.empty() ? "complete" : "complete after the request");
  });
  EXPECT_THAT(order, ElementsAre("complete"));
  // Without a completion the request must still reach the ad manager.
  Facade().ShowInterstitial(AdType::Interstitial, "open_album");
  EXPECT_THAT(Requests(seam), ElementsAre("Interstitial replay", "Interstitial open_album"));
  EXPECT_EQ(Shown("NativeInterstitial"), 0);
}

TEST_F(TAdManagerTest, ShownInterstitialCompletesOnCloseAfterTheCooldownRestartsAndBeforeTheRewardAndTheNextLoad) {
  // The ad stays open until the test closes it, so the state before and after the close can be
  // checked separately.
  PlayerClosesAds(false);
  AdManager::TestSeam& seam = AdManager::InstallTestSeam();
  TAdManager& facade = Up();
  AdManager* ads = AdManager::Instance();
  ASSERT_TRUE(StepUntilLoaded(facade.tInterstitial));
  seam.requests.clear();  // the loading scene's own banner request
  std::vector<std::string> order;
  ads->OnUserEarnedReward = [&] { order.push_back("reward"); };
  int loadsAtCompletion = -1;
  facade.ShowInterstitial(AdType::Interstitial, "replay", [&] {
    // Takes the cooldown and the load count at the moment of completion. Reading them after the
    // steps would not show what had already happened when the completion ran.
    order.push_back(ads->IsDurationInterstitialPass() ? "complete before the cooldown restart" : "complete");
    loadsAtCompletion = platform::AndroidScript::CountCalls("loadAd(\"tobrel-inter-high\"");
  });
  world.Step(3);
  EXPECT_TRUE(order.empty()) << "nothing runs while the ad is open";
  EXPECT_EQ(Shown("NativeInterstitial"), 1);
  EXPECT_EQ(SentEventLines("ad_native_inter_show"), std::vector<std::string>{"ad_native_inter_show"});
  EXPECT_TRUE(seam.requests.empty()) << "the ad manager is not asked";

  ASSERT_TRUE(Face().CloseFullScreenAd());
  world.Step(2);
  EXPECT_THAT(order, ElementsAre("complete", "reward"));
  // Had the next load started before the completion, loadsAtCompletion would already include it
  // and the two counts would be equal.
  EXPECT_EQ(platform::AndroidScript::CountCalls("loadAd(\"tobrel-inter-high\""), loadsAtCompletion + 1)
      << "the next one loads after the completion";
  // The kept completion is cleared once it has run, so a later close has nothing to repeat.
  EXPECT_FALSE(facade.onCloseNativeInter);
  ASSERT_TRUE(StepUntilLoaded(facade.tInterstitial));
}

TEST_F(TAdManagerTest, InsideTheCooldownOnlyARewardedRequestIsShown) {
  struct Case {
    AdType type;
    bool shown;
  };
  for (const Case& c : {Case{AdType::Interstitial, false}, Case{AdType::Rewarded, true}}) {
    SCOPED_TRACE(AdUnitConfig::AdTypeName(c.type));
    // Each case starts over: the cooldown, plugin messages and sent events of the first would
    // spoil the counts of the second.
    FreshPhone();
    AdManager::TestSeam& seam = AdManager::InstallTestSeam();
    TAdManager& facade = Up();
    AdManager* ads = AdManager::Instance();
    ASSERT_TRUE(StepUntilLoaded(facade.tInterstitial));
    seam.requests.clear();
    // Starts the cooldown as if an interstitial had just been shown.
    ads->UpdateTimeShow();
    int completions = 0, rewards = 0;
    ads->OnUserEarnedReward = [&] { ++rewards; };
    world.Logs().Clear();
    facade.ShowInterstitial(c.type, "premium", [&] { ++completions; });
    // Read before any frame is stepped: a refused request completes inside the call, while a shown
    // one waits for the ad to close.
    EXPECT_EQ(completions, c.shown ? 0 : 1) << "inside the cooldown the completion runs at once";
    EXPECT_EQ(world.Logs().Count("Interstitial duration not pass"), c.shown ? 0 : 1);
    world.Step(3);  // a shown one is closed at once
    EXPECT_EQ(Shown("NativeInterstitial"), c.shown ? 1 : 0);
    EXPECT_EQ(SentEventLines("ad_native_inter_show").size(), c.shown ? 1u : 0u);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(rewards, c.shown ? 1 : 0);
    // A refusal for the cooldown ends there. It is not handed to the ad manager the way a request
    // for an unloaded ad is.
    EXPECT_TRUE(seam.requests.empty());
  }
}

TEST_F(TAdManagerTest, ARequestWithoutACompletionReplacesTheKeptOne) {
  PlayerClosesAds(false);
  TAdManager& facade = Up();
  ASSERT_TRUE(StepUntilLoaded(facade.tInterstitial));
  bool earlier = false;
  // Plants a kept completion directly. The request below passes none, and it must overwrite this
  // one with nothing rather than leave it for the next close.
  facade.onCloseNativeInter = [&] { earlier = true; };
  facade.ShowInterstitial(AdType::Interstitial, "open_permission");
  world.Step(2);
  ASSERT_TRUE(Face().CloseFullScreenAd());
  world.Step(2);
  EXPECT_FALSE(earlier);
}

// A completion runs at most once: a failed show, a repeated close or a close after a failure
// cannot run it again.
TEST_F(TAdManagerTest, AFailedShowRunsTheCompletionOnceAndLeavesTheInterstitialUnready) {
  AdManager::TestSeam& seam = AdManager::InstallTestSeam();
  TAdManager& facade = Up();
  ASSERT_TRUE(StepUntilLoaded(facade.tInterstitial));
  seam.requests.clear();
  // Makes the next show of this ad id fail to open. It has to be queued before the request below.
  platform::ads::AdsScript::QueueShow("tobrel-inter-high", {.failToOpen = true});
  int completions = 0;
  facade.ShowInterstitial(AdType::Interstitial, "snapshot", [&] { ++completions; });
  world.Step(2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(facade.tInterstitial->Status(), AdEvent::ShowFailed);
  EXPECT_FALSE(facade.IsInterstitialReady());
  world.StepSeconds(2);
  EXPECT_FALSE(facade.IsInterstitialReady()) << "not loaded again after a failure";
  // A close message arriving after the failure: the completion was used up by the failure, so the
  // count must stay at 1.
  NativeAdPlugin::SendStray("NativeInterstitial", "OnAdDestroyed", "");
  world.Step();
  EXPECT_EQ(completions, 1);
  // The ad is unready now, so this request completes inside the call and goes to the ad manager.
  // It also gets the native ad loading again: no load is asked for below, yet the ad becomes
  // ready.
  facade.ShowInterstitial(AdType::Interstitial, "snapshot", [&] { ++completions; });
  EXPECT_EQ(completions, 2) << "the next request finds it unready and completes at once";
  // One entry for two requests: the failed show did not fall back to the ad manager, only the
  // unready one did.
  EXPECT_THAT(Requests(seam), ElementsAre("Interstitial snapshot"));

  // A close answered twice.
  ASSERT_TRUE(StepUntilLoaded(facade.tInterstitial));
  PlayerClosesAds(false);
  facade.ShowInterstitial(AdType::Interstitial, "snapshot", [&] { ++completions; });
  world.Step(2);
  NativeAdPlugin::SendStray("NativeInterstitial", "OnAdDestroyed", "");
  NativeAdPlugin::SendStray("NativeInterstitial", "OnAdDestroyed", "");
  world.Step();
  // One completion for each of the three requests; the second close message added none.
  EXPECT_EQ(completions, 3);
}

TEST_F(TAdManagerTest, EachBannerShowRequestHidesTheSdkBannerAndMovesTheRefreshThirtySecondsOn) {
  TAdManager& facade = Up();
  facade.LoadNativeBanner();
  ASSERT_TRUE(world.StepUntil([] { return Shown("NativeBanner") == 1; }, 128)) << "it shows itself when loaded";
  EXPECT_EQ(world.Logs().Count("TobrelAd Banner ShowRequest - destroyed and reload"), 0);
  world.StepSeconds(10);
  ASSERT_TRUE(NativeAdPlugin::Click("NativeBanner"));
  world.Step();
  // Moves the refresh from 30 s to about 40 s after the first show. The check at 35 s is therefore
  // past the old time but before the new one, and the check at 41 s is past both.
  facade.ShowBanner();  // a second show request, 10 s after the first
  EXPECT_EQ(SentEventLines("ad_native_banner_show").size(), 1u);
  world.StepSeconds(25);
  EXPECT_EQ(world.Logs().Count("TobrelAd Banner ShowRequest - destroyed and reload"), 0)
      << "30 s after the first request";
  world.StepSeconds(6);
  EXPECT_EQ(world.Logs().Count("TobrelAd Banner ShowRequest - destroyed and reload"), 1);
  EXPECT_EQ(platform::AndroidScript::CountCalls("destroyAd(\"NativeBanner\")"), 1);
  // The three shows are the banner showing itself, the request above and the reload after the
  // refresh.
  ASSERT_TRUE(world.StepUntil([] { return Shown("NativeBanner") == 3; }, 128)) << "loaded again and shown";
}

TEST_F(TAdManagerTest, EveryNativeBannerIdFailedPutsTheSdkBannerUpUntilTheNativeOneLoads) {
  AdManager* ads = Started({Unit("banner", AdType::Banner, "u/banner")});
  // Asks for the SDK's banner while the native one has not failed yet; the checks for a visible
  // banner come only after the failure.
  ads->LoadAdSequentially(AdType::Banner);
  world.StepSeconds(1);
  FailNativeBanner();
  world.StepSeconds(1);
  EXPECT_TRUE(world.Logs().Contains("OnLoadNativeBannerFail............"));
  ASSERT_EQ(Face().VisibleBanners().size(), 1u);
  EXPECT_EQ(Face().VisibleBanners().begin()->second.text, "Ad u/banner");

  world.StepSeconds(27);
  // At 28 s the failure still stands. The two seconds added next reach the 30 s refresh.
  EXPECT_TRUE(Facade().IsBannerLoadFailed());
  world.StepSeconds(2);  // 30 s after the failure: destroyed and loaded again; the ids fill now
  ASSERT_TRUE(world.StepUntil([] { return Shown("NativeBanner") == 1; }, 128));
  world.Step(2);
  EXPECT_FALSE(Facade().IsBannerLoadFailed());
  // One visible banner could be either kind; the text checked below tells that it is the native
  // one and that the SDK's is no longer up.
  ASSERT_EQ(Face().VisibleBanners().size(), 1u) << "the native banner took the SDK's place";
  EXPECT_EQ(Face().VisibleBanners().begin()->second.text, "Native ad NativeBanner");
}

TEST_F(TAdManagerTest, MrecShowsItselfOnlyOnHomeAndLoadsAgainEachTimeItIsHidden) {
  AdManager::InstallTestSeam();
  TAdManager& facade = Up();
  facade.LoadNativeMREC();
  ASSERT_TRUE(StepUntilLoaded(facade.tMREC));
  // These frames give a loaded ad the chance to show itself, which it must not do outside home.
  world.Step(2);
  EXPECT_EQ(Shown("NativeMREC"), 0) << "loaded in the loading scene";
  // An explicit request shows the ad in the loading scene too; only showing by itself is tied to
  // home.
  facade.ShowMREC();
  world.Step(2);
  EXPECT_EQ(Shown("NativeMREC"), 1);
  EXPECT_EQ(SentEventLines("ad_native_mrec_show").size(), 1u);

  engine::SceneManager::LoadScene(1);
  world.Step();
  // Counted just before hiding, so earlier loads do not matter and the check below sees only the
  // one that hiding starts.
  const int loads = platform::AndroidScript::CountCalls("loadAd(\"tobrel-mrec-high\"");
  facade.HideMREC();
  EXPECT_EQ(platform::AndroidScript::CountCalls("destroyAd(\"NativeMREC\")"), 1);
  EXPECT_EQ(platform::AndroidScript::CountCalls("loadAd(\"tobrel-mrec-high\""), loads + 1) << "loaded again at once";
  ASSERT_TRUE(world.StepUntil([] { return Shown("NativeMREC") == 2; }, 128)) << "on home it shows itself";
  EXPECT_TRUE(world.Logs().Contains("Calling show mrec............."));
}

TEST_F(TAdManagerTest, EveryMrecIdFailedShowsNoOtherMrec) {
  // Both ids must fail for the load as a whole to fail. The answers are queued before Started
  // because the load begins when the SDK starts.
  AdsScript::QueueLoad("tobrel-mrec-high", LoadAnswer::Failed());
  AdsScript::QueueLoad("tobrel-mrec-all", LoadAnswer::Failed());
  LetNativeAdsAnswer();
  Started({Unit("mrec", AdType::MREC, "u/mrec")});
  ASSERT_TRUE(world.StepUntil([] { return Facade().IsMRECLoadFailed(); }, 128)) << "loaded when the SDK started";
  world.StepSeconds(2);
  // Although an SDK unit for this type is configured, no view is created for it. The banner
  // differs: its failure does put the SDK's ad up.
  EXPECT_EQ(Calls("BannerView.Create u/mrec"), 0);
  EXPECT_TRUE(Face().VisibleBanners().empty());
  EXPECT_EQ(Facade().tMREC->Status(), AdEvent::LoadNotAvaiable);
  EXPECT_TRUE(world.Logs().Contains("Show MREC Native............")) << "the request came back to the facade";
}

TEST_F(TAdManagerTest, MrecRectangleIsItsPlaceholdersOrZero) {
  TAdManager& facade = Up();
  const engine::ScreenRect r = facade.GetMRECRect();
  // The four values are compared as one vector, so a failure prints the whole rectangle.
  EXPECT_EQ(std::vector<float>({r.x, r.y, r.width, r.height}), std::vector<float>({210, 1205, 660, 550}));
  facade.tMREC = nullptr;
  const engine::ScreenRect none = facade.GetMRECRect();
  EXPECT_EQ(std::vector<float>({none.x, none.y, none.width, none.height}), std::vector<float>({0, 0, 0, 0}));
}

TEST_F(TAdManagerTest, ALaterFacadeDestroysItselfAndSubscribesToNothing) {
  TAdManager& facade = Up();
  AdManager* ads = AdManager::Instance();
  // Taken before the second facade exists, so any subscription it adds would show as a higher
  // count.
  const size_t handlers = ads->OnFinishInitAds.HandlerCount();
  // Loads the loading scene again. The first facade is kept across scenes, so for a moment there
  // are two.
  engine::SceneManager::LoadScene(0);
  world.Step();
  EXPECT_EQ(TAdManager::Instance(), &facade);
  EXPECT_EQ(ads->OnFinishInitAds.HandlerCount(), handlers);
  EXPECT_EQ(facade.tInterstitial->onResult.HandlerCount(), 1u);
  world.Step();
  // Checked after a further frame, which gives the copy's destruction time to finish. Five native
  // ads instead of ten show that its children went too.
  EXPECT_EQ(engine::FindObjectsOfType<TAdManager>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<TobrelAd>().size(), 5u) << "the copy's native ads went with it";
}

// The opening interstitial is shown by the loading screen; whether it closes, fails to show or
// never loads, the native interstitial and banner load after it.
TEST_F(TAdManagerTest, TheOpeningInterstitialLeadsTheOtherNativeAdsIn) {
  enum class End { Closed, ShowFailed, NoFill };
  struct Case {
    const char* name;
    End end;
  };
  for (const Case& c :
       {Case{"closed", End::Closed}, Case{"failed to show", End::ShowFailed}, Case{"every id failed", End::NoFill}}) {
    SCOPED_TRACE(c.name);
    FreshPhone();
    // The opening ad loads once the ads SDK starts, so its answers have to be queued before
    // Started is called.
    if (c.end == End::NoFill) AdsScript::QueueLoad("tobrel-inter-open", LoadAnswer::Failed());
    if (c.end == End::ShowFailed) AdsScript::QueueShow("tobrel-inter-open", {.failToOpen = true});
    LetNativeAdsAnswer();
    AdManager* ads = Started({});
    TAdManager& facade = Facade();
    int loaded = 0, failed = 0, completions = 0;
    // Subscribed before time is stepped: the plugin takes 0.5 s to answer, so neither result can
    // be missed.
    facade.OnInterOpenLoaded.Add([&] { ++loaded; });
    facade.OnInterOpenLoadFail.Add([&] { ++failed; });
    world.StepSeconds(1);
    EXPECT_EQ(loaded, c.end == End::NoFill ? 0 : 1) << "loaded once the ads SDK started";
    EXPECT_EQ(failed, c.end == End::NoFill ? 1 : 0);
    // With no fill there is nothing to show. The failed load alone has to start the other ads,
    // which the checks after this block confirm.
    if (c.end != End::NoFill) {
      EXPECT_EQ(facade.tBanner->Status(), AdEvent::None) << "nothing loads the banner before the opening ad";
      facade.ShowNativeInterOpen([&] { ++completions; });
      EXPECT_EQ(SentEventLines("ad_native_inter_open_show").size(), 1u);
      world.Step(3);
      EXPECT_EQ(completions, 1);
      // True means that the cooldown is not running. A failed show leaves it so, while a closed ad
      // restarts it and gives false.
      EXPECT_EQ(ads->IsDurationInterstitialPass(), c.end == End::ShowFailed) << "a close restarts the cooldown";
    }
    EXPECT_TRUE(world.Logs().Contains("LoadNativeInterstitial............"));
    ASSERT_TRUE(world.StepUntil([] { return Shown("NativeBanner") == 1; }, 128)) << "the banner loads and shows";
    EXPECT_TRUE(StepUntilLoaded(facade.tInterstitial));
  }
}

TEST_F(TAdManagerTest, OpeningAdsWithNothingLoadedCompleteAtOnce) {
  TAdManager& facade = Up();
  int completions = 0;
  // No frame is stepped after these calls, so both completions must run inside them. A caller
  // waiting to move on would otherwise be stuck behind an ad that cannot appear.
  facade.ShowNativeInterOpen([&] { ++completions; });
  facade.ShowNativeAppOpen([&] { ++completions; });
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(SentEventLines("ad_native_inter_open_show").empty());
}

// Shown without a canvas the opening ad is destroyed and reports its end twice; its completion
// runs once.
TEST_F(TAdManagerTest, AnOpeningAdDestroyedInsteadOfShownCompletesOnce) {
  TAdManager& facade = Up();
  // Loaded by hand because this ad does not load on start.
  facade.tAdInterOpen->LoadAd();
  ASSERT_TRUE(StepUntilLoaded(facade.tAdInterOpen));
  // Removed only after loading, so the ad is ready but has nothing to be drawn in when it is
  // shown.
  facade.tAdInterOpen->canvas = nullptr;
  int completions = 0;
  facade.ShowNativeInterOpen([&] { ++completions; });
  EXPECT_EQ(completions, 1);
  // The end is logged twice, yet the completion ran once: the first end uses it up.
  EXPECT_EQ(world.Logs().Count("TobrelAd InterstitialOpen None - closed"), 2);
}

// An interstitial with nothing to be drawn in is destroyed instead of shown; its close still pays
// the pending reward (the warning says why no ad was seen) and the next one loads.
TEST_F(TAdManagerTest, ARewardedRequestForAnInterstitialThatCannotBeShownStillPays) {
  TAdManager& facade = Up();
  AdManager* ads = AdManager::Instance();
  ASSERT_TRUE(StepUntilLoaded(facade.tInterstitial));
  facade.tInterstitial->canvas = nullptr;
  int rewards = 0;
  ads->OnUserEarnedReward = [&] { ++rewards; };
  // Rewarded and without a completion, so the reward is the only thing the close has to deliver.
  // It is checked with no step in between.
  facade.ShowInterstitial(AdType::Rewarded, "premium");
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Shown("NativeInterstitial"), 0);
  EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning,
                                    "[NativeInterstitial] ShowAd: no camera for the canvas; the ad is destroyed"));
  // The next load is already under way when the call returns, so the status is that of the new
  // request and not of the ad just destroyed.
  EXPECT_EQ(facade.tInterstitial->Status(), AdEvent::LoadRequest);
}

TEST_F(TAdManagerTest, AppOpenAdLoadsWhenAskedAndCompletesWhenClosed) {
  TAdManager& facade = Up();
  AdManager* ads = AdManager::Instance();
  int loaded = 0, failed = 0, completions = 0;
  facade.OnNativeAppOpenLoaded.Add([&] { ++loaded; });
  facade.OnNativeAppOpenFail.Add([&] { ++failed; });
  // Only one failure is queued, so the first load uses it up and the second one fills.
  AdsScript::QueueLoad("tobrel-app-open", LoadAnswer::Failed());
  facade.LoadNativeAppOpen();
  world.StepSeconds(1);
  EXPECT_EQ(failed, 1);
  facade.LoadNativeAppOpen();
  world.StepSeconds(1);
  EXPECT_EQ(loaded, 1);
  facade.ShowNativeAppOpen([&] { ++completions; });
  EXPECT_EQ(SentEventLines("ad_native_app_open_show").size(), 1u);
  world.Step(3);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(ads->IsDurationInterstitialPass());
  // Unlike the interstitial, this ad does not load again by itself after a close.
  EXPECT_EQ(facade.tAdAppOpen->Status(), AdEvent::None) << "the app-open panel asks for the next load";

  // Without the ad, asking for a load must raise the failure event inside the call, so whoever
  // waits for a result still gets one.
  facade.tAdAppOpen = nullptr;
  facade.LoadNativeAppOpen();
  EXPECT_EQ(failed, 2) << "no app-open ad fails at once";
}

TEST_F(TAdManagerTest, HandlersAndTeardownAfterTheAdManagerWentMakeNothing) {
  PlayerClosesAds(false);
  TAdManager& facade = Up();
  ASSERT_TRUE(StepUntilLoaded(facade.tInterstitial));
  int completions = 0;
  facade.ShowInterstitial(AdType::Interstitial, "backhome", [&] { ++completions; });
  world.Step(2);
  // Destroyed while the ad is open with its completion pending, so the close has to cope without
  // an ad manager.
  engine::Destroy(AdManager::Instance()->gameObject());
  world.Step();
  ASSERT_EQ(AdManager::Instance(), nullptr);
  ASSERT_TRUE(Face().CloseFullScreenAd());
  world.Step(2);
  EXPECT_EQ(completions, 1) << "the screen still moves on";
  // Instance ids serve as a counter. If the teardown created an object, such as a new ad manager,
  // it would take an id and the two probes would no longer be consecutive.
  engine::Object before;
  engine::Destroy(facade.gameObject());
  world.Step();
  engine::Object after;
  EXPECT_EQ(after.GetInstanceID(), before.GetInstanceID() + 1) << "objects were made";
  EXPECT_EQ(TAdManager::Instance(), nullptr);
}

TEST_F(TAdManagerTest, TheLoadingSceneHoldsFiveNativeAdsThatLiveWithTheFacade) {
  TAdManager& facade = Up();
  // Holds references to the facade's own Refs, so the checks after the scene change read whether
  // the ads exist then and not a copy made before.
  struct Case {
    const engine::Ref<TobrelAd>& ad;
    const char* placement;
    const char* layout;
    bool showOnLoaded, loadOnStart;
  };
  const Case cases[] = {
      {facade.tBanner, "NativeBanner", "ad_banner_layout", true, false},
      {facade.tMREC, "NativeMREC", "ad_mrec_layout", false, false},
      {facade.tInterstitial, "NativeInterstitial", "ad_native_layout", false, true},
      {facade.tAdInterOpen, "NativeInterOpen", "ad_native_layout", false, false},
      {facade.tAdAppOpen, "NativeAppOpen", "ad_native_layout", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.placement);
    // Fatal, because the checks below dereference the ad; the canvas and placeholder are asserted
    // likewise.
    ASSERT_TRUE(c.ad);
    EXPECT_EQ(c.ad->gameObject()->name, c.placement);
    EXPECT_EQ(c.ad->layoutName, c.layout);
    EXPECT_EQ(c.ad->showOnLoaded, c.showOnLoaded);
    EXPECT_EQ(c.ad->loadOnStart, c.loadOnStart);
    EXPECT_FALSE(c.ad->priorityAdUnitIds.empty());
    ASSERT_TRUE(c.ad->canvas);
    ASSERT_TRUE(c.ad->placeholderGo);
    EXPECT_EQ(c.ad->transform()->root(), facade.transform()) << "lives and goes with the facade";
    EXPECT_EQ(c.ad->placeholderGo->transform()->root(), facade.transform());
  }
  const auto& kept = engine::EngineCore::Get().Scenes().Persistent()->roots;
  // The five ads hang under this root, so keeping the facade is what keeps them when another scene
  // loads.
  EXPECT_NE(std::find(kept.begin(), kept.end(), facade.gameObject()), kept.end()) << "kept across scenes";
  engine::SceneManager::LoadScene(1);
  world.Step(2);
  for (const Case& c : cases) EXPECT_TRUE(c.ad) << c.placement << " survives the scene load";
  EXPECT_TRUE(StepUntilLoaded(facade.tInterstitial)) << "loading since the loading scene's first frame";
}

}  // namespace
