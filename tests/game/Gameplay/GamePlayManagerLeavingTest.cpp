// Leaving the salon through its buttons in the running game: home, the photo behind the gallery
// permission, the album, and the interstitials asked for on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DromelSDK/AdManager.h"
#include "Scripts/Gameplay/GamePlayManager.h"
#include "Scripts/Shell/Screens/ScreenLoader.h"
#include "Scripts/Shell/Windows/WindowManager.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/Preferences.h"
#include "game/RunningGame.h"
#include "platform/android/NativeAdPlugin.h"
#include "platform/gallery/GalleryScript.h"

using namespace engine;
using platform::gallery::GalleryScript;
using platform::gallery::Permission;

namespace {

class LeavingTest : public ::testing::Test {
 protected:
  // The plugin's native interstitial never gets ready (its first id never answers), so every
  // interstitial the salon asks for reaches the ad manager, where the seam records it; the other
  // native ads answer, so the loading screen lets the home screen in as soon as it may.
  RunningGame g{{{"ads", {{"units", {{"tobrel-inter-high", {{"answer", "none"}}}}}}}}};
  AdManager::TestSeam* ads = nullptr;

  void SetUp() override {
    ads = &AdManager::InstallTestSeam();
    ASSERT_TRUE(g.WaitForScene("Home"));
    FromHomeToSalon();
  }
  // Play, the character, and the salon settled after its walk-in; no ad asked for yet.
  void FromHomeToSalon() {
    g.world.Tap(g.CenterOf("Canvas/Content/PlayButton"));
    ASSERT_TRUE(g.WaitForScene("Select"));
    g.world.Tap(g.CenterOf("Canvas/Content/Character1"));
    ASSERT_TRUE(g.WaitForScene("Salon"));
    g.world.StepSeconds(2.0);
    ads->requests.clear();
  }
  GamePlayManager* Salon() const { return GamePlayManager::instance.get(); }
  void Press(const char* button) {
    g.world.Tap(g.CenterOf(std::string("Canvas/Content/") + button));
    g.world.Step(2);
  }
  std::vector<std::string> Interstitials() const { return ads->PositionsOf(AdUnitConfig::AdType::Interstitial); }
  void GrantAsked() {
    GalleryScript::SetPermission(Permission::Granted);
    Preferences::SetInt("grant_permission", 1);
  }
};

TEST_F(LeavingTest, HomeAsksForBackhomeThenSlidesHomeInHalfASecond) {
  const float start = Time::time();
  Press("HomeButton");
  EXPECT_EQ(Interstitials(), std::vector<std::string>{"backhome"});
  ASSERT_TRUE(g.WaitForScene("Home"));
  EXPECT_NEAR(Time::time() - start, 0.5f, 0.15f);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
}

// The categories window belongs to the salon: open when the salon is left (the window covers the
// home button, but a tap on it can land in the frame the window opens), it goes with the salon
// instead of staying over the home screen.
TEST_F(LeavingTest, TheCategoriesWindowOpenWhenTheSalonIsLeftGoesWithIt) {
  const auto open = [] {
    for (Transform* child : WindowManager::instance->transform()->Children())
      if (child->gameObject()->name == "Categories" && !child->gameObject()->IsDestroying()) return true;
    return false;
  };
  ASSERT_TRUE(WindowManager::instance);
  Press("CategoriesButton");
  ASSERT_TRUE(open());
  Salon()->HomeScreen();
  ASSERT_TRUE(g.WaitForScene("Home"));
  g.world.Step(2);
  EXPECT_FALSE(open());
}

TEST_F(LeavingTest, TheFirstSnapshotShowsNoInterstitialAndLaterOnesShowSnapshotFirst) {
  GrantAsked();
  Ref<GameObject> character(Salon()->character.get());
  Press("SnapshotButton");
  ASSERT_TRUE(g.WaitForScene("Photo"));
  EXPECT_TRUE(Interstitials().empty()) << "\"rate\" is still 0 on the first photo";
  EXPECT_TRUE(character) << "carried into the photo";

  EXPECT_EQ(Preferences::GetInt("rate", 0), 1) << "set by the photo screen's first visit";
  ASSERT_TRUE(g.PlayAgainFromPhoto());
  FromHomeToSalon();
  Press("SnapshotButton");
  ASSERT_TRUE(g.WaitForScene("Photo"));
  ASSERT_FALSE(Interstitials().empty());
  EXPECT_EQ(Interstitials().front(), "snapshot");
}

TEST_F(LeavingTest, TheAlbumAskedBeforeThePermissionOpensThePopupAndAllowingOpensTheAlbumDirectly) {
  GalleryScript::SetPermission(Permission::ShouldAsk);
  GalleryScript::SetRequestAnswer(Permission::Granted);
  Press("AlbumButton");
  EXPECT_TRUE(g.world.Logs().Contains("CheckPermission:ShouldAsk"));
  EXPECT_TRUE(Salon()->panelPermission->activeSelf());
  EXPECT_TRUE(Salon()->isShowAlbumn);
  EXPECT_EQ(Interstitials(), std::vector<std::string>{"open_permission"});
  EXPECT_TRUE(platform::NativeAdPlugin::IsShown("NativeMREC")) << "the popup shows the native medium rectangle";

  ads->requests.clear();
  Press("PanelPermission/Card/AllowButton");
  EXPECT_EQ(Preferences::GetInt("grant_permission", 0), 1);
  EXPECT_FALSE(Salon()->panelPermission->activeSelf());
  EXPECT_FALSE(platform::NativeAdPlugin::IsShown("NativeMREC")) << "and hides it as it closes";
  EXPECT_TRUE(Salon()->panelAbum->gameObject()->activeSelf());
  EXPECT_TRUE(Interstitials().empty()) << "no open_album after the popup";

  Press("PanelAlbum/Card/CloseButton");
  EXPECT_FALSE(Salon()->panelAbum->gameObject()->activeSelf());
  EXPECT_EQ(Interstitials(), std::vector<std::string>{"close_album"});
  ads->requests.clear();
  Press("AlbumButton");
  EXPECT_EQ(Interstitials(), std::vector<std::string>{"open_album"}) << "granted and asked: straight in";
}

// Granted by the system but never asked in the game: the popup still shows once.
TEST_F(LeavingTest, TheSnapshotWaitsForThePopupOnAFreshInstallEvenWhenTheSystemGrants) {
  GalleryScript::SetPermission(Permission::Granted);
  Press("SnapshotButton");
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Salon");
  EXPECT_TRUE(Salon()->panelPermission->activeSelf());
  EXPECT_FALSE(Salon()->isShowAlbumn);
  Press("PanelPermission/Card/AllowButton");
  ASSERT_TRUE(g.WaitForScene("Photo")) << "the snapshot runs again and passes";
}

TEST_F(LeavingTest, ADeniedRequestKeepsThePopupAndStoresTheAsking) {
  GalleryScript::SetPermission(Permission::ShouldAsk);
  GalleryScript::SetRequestAnswer(Permission::Denied);
  Press("SnapshotButton");
  EXPECT_EQ(g.world.Logs().Count("ShouldAsk"), 1) << "the snapshot logs the permission's state by name";
  Press("PanelPermission/Card/AllowButton");
  EXPECT_TRUE(Salon()->panelPermission->activeSelf());
  EXPECT_EQ(Preferences::GetInt("grant_permission", 0), 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Salon");
  ads->requests.clear();
  Press("PanelPermission/Card/NotNowButton");
  EXPECT_FALSE(Salon()->panelPermission->activeSelf());
  EXPECT_EQ(Interstitials(), std::vector<std::string>{"close_permission"});
}

}  // namespace
