/*
 * Runs the whole game through RunningGame, whose constructor sets the device profile and loads the
 * first scene, and checks the loading scene and what follows it. The first test looks at the
 * scene's objects after one frame, the second looks for the popup on each later screen, and the
 * third times the way to the home screen and reads which ads are up. The world moves on only when
 * stepped, so the place of each check among the steps decides what it sees.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "Base/Ads/Scripts/TAdManager.h"
#include "DromelSDK/CountdownTimer.h"
#include "DromelSDK/LoadingScreen.h"
#include "DromelSDK/Native/FullScreenNativeAd.h"
#include "DromelSDK/PanelLoadAds.h"
#include "DromelSDK/PanelOpenAds.h"
#include "engine/core/EngineCore.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/RunningGame.h"
#include "platform/DeviceProfile.h"
#include "platform/HeadlessPlayerFace.h"
#include "platform/android/NativeAdPlugin.h"
#include "game/DromelSDK/SentEvents.h"

using namespace engine;

namespace {

// The loading scene as the game builds it: the facade comes first (the loading screen follows
// its events), the loading screen has its bar and percentage, the break panel's button closes it,
// and the full-screen panel's countdown reveals the panel's close button.
TEST(LoadingScene, HoldsTheFacadeBeforeTheLoadingScreenAndTheTwoPersistentPanels) {
  RunningGame g;
  g.world.Step();
  ASSERT_EQ(SceneManager::GetActiveScene().name(), "Loading");
  TAdManager* facade = TAdManager::Instance();
  auto* screen = FindObjectOfType<LoadingScreen>();
  ASSERT_TRUE(facade);
  ASSERT_TRUE(screen);
  EXPECT_LT(facade->GetInstanceID(), screen->GetInstanceID()) << "made first";
  // Shows that something has subscribed by the end of the first frame, not which object did.
  EXPECT_TRUE(facade->OnInterOpenLoaded.HasHandlers());
  EXPECT_TRUE(facade->OnInterOpenLoadFail.HasHandlers());
  ASSERT_TRUE(screen->progressBar);
  EXPECT_TRUE(screen->progressText);
  EXPECT_FALSE(screen->progressBar->interactable) << "the player cannot drag it";

  PanelLoadAds* breakPanel = PanelLoadAds::Instance();
  ASSERT_TRUE(breakPanel && breakPanel->panel && breakPanel->btnCountDown && breakPanel->txtCountDown);
  FullScreenNativeAd* fullScreen = FullScreenNativeAd::Instance();
  ASSERT_TRUE(fullScreen && fullScreen->panel && fullScreen->closeButton);
  auto* countdown = fullScreen->panel->GetComponent<CountdownTimer>();
  ASSERT_TRUE(countdown);
  // btnClose refers to a game object and closeButton to a component, so they are compared through
  // gameObject().
  EXPECT_EQ(countdown->btnClose.get(), fullScreen->closeButton->gameObject());
  EXPECT_FALSE(fullScreen->IsShowAd());
  const auto& kept = EngineCore::Get().Scenes().Persistent()->roots;
  // Each object must itself be a root of the persistent scene; one kept as a child of another root
  // would not be found.
  for (GameObject* root : {facade->gameObject(), breakPanel->gameObject(), fullScreen->gameObject()})
    EXPECT_NE(std::find(kept.begin(), kept.end(), root), kept.end()) << root->name;
}

TEST(LoadingScene, EveryScreenAfterLoadingHasItsAppOpenPopup) {
  RunningGame g;
  ASSERT_TRUE(g.WaitForScene("Home"));
  for (const char* scene : {"Home", "Select", "Salon", "Photo"}) {
    SCOPED_TRACE(scene);
    // Home is already up after the wait above; the other screens are loaded straight by name,
    // without tapping through the game.
    if (SceneManager::GetActiveScene().name() != scene) {
      SceneManager::LoadScene(scene);
      g.world.Step(2);
    }
    auto popups = FindObjectsOfType<PanelOpenAds>();
    // Exactly one also means that the popup of the screen just left is gone, and it makes
    // popups[0] valid below.
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_TRUE(popups[0]->panelContent && popups[0]->slider);
    EXPECT_FALSE(popups[0]->panelContent->activeSelf());
  }
}

// From the first frame to the home screen in the running game, under three device profiles.
TEST(LoadingScene, TheHomeScreenComesAfterTheOpeningAdOrItsFailure) {
  struct Case {
    const char* name;
    nlohmann::json profile;
    double home;  // game seconds
    bool openingAdShown, nativeBanner, sdkBanner;
  };
  // The expected time is the same in all three cases: a failed opening ad must not delay the home
  // screen. When only the plugin fails, the ads SDK's banner stands in for the native one; when
  // every ad fails, neither shows.
  const Case cases[] = {
      {"the default phone", nlohmann::json::object(), 1.52, true, true, false},
      {"every ad fails", {{"ads", {{"defaultFill", false}}}}, 1.52, false, false, false},
      {"only the plugin cannot start", {{"nativeAds", {{"setupFails", true}}}}, 1.52, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new game for each case, as the profile has to be set before the first scene loads. The
    // default case passes an empty object, not null, so it is set too.
    RunningGame g(c.profile);
    ASSERT_TRUE(g.world.StepUntil([] { return SceneManager::GetActiveScene().name() == "Home"; }, 20 * 60 + 60));
    // Read before any further step moves the clock; the limit above, 20 * 60 + 60 = 1260 steps,
    // only stops a game that never arrives.
    EXPECT_NEAR(Time::timeAsDouble(), c.home, 0.02);
    EXPECT_EQ(SentEventLines("ad_native_inter_open_show").size(), c.openingAdShown ? 1u : 0u);
    ASSERT_TRUE(g.WaitForScene("Home"));
    g.world.StepSeconds(3);
    EXPECT_EQ(platform::NativeAdPlugin::IsShown("NativeMREC"), c.nativeBanner) << "the home screen's medium rectangle";
    EXPECT_EQ(platform::NativeAdPlugin::IsShown("NativeBanner"), c.nativeBanner);
    // What the player sees at the bottom: the native banner, or the ads SDK's in its place.
    std::vector<std::string> banners;
    for (const auto& [id, banner] : platform::PlayerFace::Headless().VisibleBanners()) banners.push_back(banner.text);
    // rfind with position 0 is a prefix test, so "Native ad NativeBanner" is not counted as the
    // SDK's.
    const auto sdk =
        std::count_if(banners.begin(), banners.end(), [](const std::string& b) { return b.rfind("Ad ", 0) == 0; });
    EXPECT_EQ(sdk, c.sdkBanner ? 1 : 0) << "the ads SDK's banner";
    if (c.nativeBanner) { EXPECT_THAT(banners, ::testing::Contains("Native ad NativeBanner")); }
  }
}

}  // namespace
