#include <gtest/gtest.h>

#include "Scenes/GameBuild.h"
#include "Scripts/Shell/Screens/ScreenLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/GameWorld.h"
#include "game/Shell/Windows/SavedFrame.h"
#include "platform/DeviceProfile.h"
#include "platform/android/NativeAdPlugin.h"
#include "platform/faces/WindowPlayerFace.h"
#include "platform/testing/StandInWorld.h"

namespace {

engine::Vector2 CentreOf(engine::Transform* t) {
  auto corners = dynamic_cast<engine::RectTransform*>(t)->GetWorldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// The native ads as the player sees them in the game: the opening interstitial over the loading
// screen, then, once it is closed, the home screen's medium rectangle with the native banner.
TEST(NativeAdScreenshots, TheOpeningInterstitialThenTheHomeScreensNativeAds) {
  platform::StandInWorld world{GameWorldOptions()};
  platform::DeviceProfile::Set({{"consent", {{"region", "other"}}}});  // no consent form to answer
  auto face = platform::WindowPlayerFace::Install();
  world.SetBuildList(GameBuild::BuildList());
  GameBuild::RegisterStartupHooks();
  world.LoadFirstScene();
  ASSERT_TRUE(world.StepUntil([&] { return face->TopFullScreenAd() != nullptr; }, 300))
      << "the loading screen shows the opening interstitial";
  world.Step(3);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Loading");
  EXPECT_TRUE(platform::NativeAdPlugin::IsShown("NativeInterOpen"));
  ASSERT_TRUE(SaveFrame(world, "native-interstitial.png"));
  world.StepSeconds(2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Loading") << "the home screen waits for the close";

  world.Tap(CentreOf(face->TopFullScreenAd()->transform()->Find("Card/Close")));
  ASSERT_TRUE(world.StepUntil(
      [] {
        return engine::SceneManager::GetActiveScene().name() == "Home" && ScreenLoader::instance &&
               !ScreenLoader::instance->isLoadingScreen && platform::NativeAdPlugin::IsShown("NativeMREC") &&
               platform::NativeAdPlugin::IsShown("NativeBanner");
      },
      300))
      << "home follows the close, with its medium rectangle, and the banner loads after the opening interstitial";
  world.Step(3);
  auto home = SaveFrame(world, "home-native-ads.png");
  ASSERT_TRUE(home);
  // Rows from the bottom: the banner's card along the bottom edge, the medium rectangle's orange
  // picture above the house.
  const auto strip = home->GetPixel(540, 75);
  EXPECT_GT(strip.r, 0.9f);
  EXPECT_GT(strip.b, 0.8f);
  const auto media = home->GetPixel(300, 560);
  EXPECT_GT(media.r, 0.8f);
  EXPECT_LT(media.b, 0.4f);
}

}  // namespace
