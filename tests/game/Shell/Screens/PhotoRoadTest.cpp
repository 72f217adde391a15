// The photo screen in the running game: reached from the salon, left by its home button after
// the photo, its photos listed by the salon's album; and its layout on three phone shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "CommonBase/PlayerPrefsX.h"
#include "DromelSDK/AdManager.h"
#include "NativeAd/Script/PanelGalary.h"
#include "Scripts/Gameplay/GamePlayManager.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/RunningGame.h"
#include "game/Screenshots.h"
#include "platform/gallery/GalleryScript.h"

using namespace engine;
using platform::gallery::GalleryScript;
using Strings = std::vector<std::string>;

namespace {

// Screen rectangle of an object (pixels, origin bottom-left).
Rect ScreenRect(GameObject* g) {
  auto c = dynamic_cast<RectTransform*>(g->transform())->GetWorldCorners();
  return Rect::MinMaxRect(std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                          std::max(c[0].y, c[2].y));
}

struct Road {
  // With the ads service's test seam, which records the ad requests instead of serving them, and
  // the device profile given.
  explicit Road(TestWorld::Options options = {}, const nlohmann::json& profile = nullptr) : g(profile, options) {
    ads = &AdManager::InstallTestSeam();
  }
  std::vector<std::string> Interstitials() const { return ads->PositionsOf(AdUnitConfig::AdType::Interstitial); }

  // Home, play, the first character, the salon settled.
  void ToSalon() {
    ASSERT_TRUE(g.WaitForScene("Home"));
    ASSERT_TRUE(g.Move("PlayButton", "Select"));
    ASSERT_TRUE(g.Move("Character1", "Salon"));
    g.world.StepSeconds(2.0);
  }
  // The salon's photo button (through the gallery popup the first time), five stars if asked,
  // and the buttons scaled in.
  void ToPhoto() {
    g.world.Tap(g.CenterOf("Canvas/Content/SnapshotButton"));
    g.world.Step(2);
    if (GameObject* allow = g.world.Find("Canvas/Content/PanelPermission/Card/AllowButton"))
      if (allow->activeInHierarchy()) g.world.Tap(g.CenterOf(allow));
    ASSERT_TRUE(g.WaitForScene("Photo"));
    if (GameObject* panel = g.world.Find("Canvas/Content/PanelRate"); panel && panel->activeSelf())
      g.world.Tap(g.CenterOf("Canvas/Content/PanelRate/Card/Star5"));
    g.world.StepSeconds(2.0);
  }
  void TakePhoto() {
    g.world.Tap(g.CenterOf("Canvas/Content/SnapshotGroup/SnapshotButton"));
    g.world.StepSeconds(2.0);
  }

  RunningGame g;
  AdManager::TestSeam* ads = nullptr;
};

TEST(PhotoRoad, AfterAPhotoOnlyTheHomeButtonStaysAndItLeadsHomeThroughTheReplayInterstitial) {
  // The plugin's native interstitial never gets ready (its first id never answers), so the replay
  // request reaches the ad manager.
  Road r({}, {{"ads", {{"units", {{"tobrel-inter-high", {{"answer", "none"}}}}}}}});
  r.ToSalon();
  r.ToPhoto();
  r.TakePhoto();
  EXPECT_FALSE(r.g.world.Find("Canvas/Content/SnapshotGroup/SnapshotButton")->activeSelf());
  EXPECT_FALSE(r.g.world.Find("Canvas/Content/PlayAgainGroup/PlayAgainButton")->activeSelf());
  r.ads->requests.clear();
  r.g.world.Tap(r.g.CenterOf("Canvas/Content/HomeButton"));
  ASSERT_TRUE(r.g.WaitForScene("Home"));
  EXPECT_EQ(r.Interstitials(), Strings{"replay"});
}

TEST(PhotoRoad, TwoPhotosOnTwoVisitsGiveAnAlbumOfTwoPagesOldestFirst) {
  Road r;
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    r.ToSalon();
    r.ToPhoto();
    r.TakePhoto();
    r.g.world.Tap(r.g.CenterOf("Canvas/Content/HomeButton"));
    ASSERT_TRUE(r.g.WaitForScene("Home"));
  }
  ASSERT_EQ(GalleryScript::Saves().size(), 2u);
  const Strings saved{GalleryScript::Saves()[0].Path, GalleryScript::Saves()[1].Path};
  EXPECT_EQ(PlayerPrefsX::GetStringArray("album_path"), saved);
  for (const auto& path : saved) {
    EXPECT_EQ(std::filesystem::path(path).parent_path(),
              std::filesystem::path(r.g.world.DataDir()) / "gallery" / "Makeover Salon");
    EXPECT_NE(Texture::LoadPNG(path), nullptr) << path;
  }

  r.ToSalon();
  r.g.world.Tap(r.g.CenterOf("Canvas/Content/AlbumButton"));
  r.g.world.Step(2);
  PanelGalary* album = GamePlayManager::instance->panelAbum.get();
  ASSERT_TRUE(album->gameObject()->activeSelf());
  ASSERT_EQ(album->_slider->PageCount(), 2);
  EXPECT_FALSE(album->panelEmpty->activeSelf());
  std::vector<std::string> shown;
  for (const auto& e : r.g.world.Logs().Entries())
    if (e.text.rfind("Image:", 0) == 0) shown.push_back(e.text.substr(6));
  EXPECT_EQ(shown, saved);
  for (int page = 0; page < 2; ++page) {
    auto* image = album->_slider->Page(page)->GetComponent<Image>();
    ASSERT_TRUE(image && image->sprite);
    EXPECT_EQ(image->sprite->rect().width, 1080);
    EXPECT_EQ(image->sprite->rect().height, 1920);
  }
  SaveScreenshot(r.g.world, "album.png");
}

// The title, the framed character and every control on the screen and clear of each other, on
// the reference phone, a tall one and a larger one; the body's end hidden by the frame's lower
// edge rather than hanging in the picture.
TEST(PhotoRoad, ThePhotoScreenFitsTallAndLargePhones) {
  struct Size {
    int width, height;
  };
  for (Size s : {Size{1080, 1920}, Size{1080, 2400}, Size{1440, 2560}}) {
    const std::string name = std::to_string(s.width) + "x" + std::to_string(s.height);
    SCOPED_TRACE(name);
    Road r({.width = s.width, .height = s.height});
    r.ToSalon();
    r.ToPhoto();
    const Rect screen(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
    std::vector<std::pair<std::string, Rect>> parts;
    for (const char* path : {"Title", "Picture/Frame/Border", "SnapshotGroup/SnapshotButton",
                             "PlayAgainGroup/PlayAgainButton", "HomeButton"}) {
      GameObject* g = r.g.world.Find(std::string("Canvas/Content/") + path);
      ASSERT_NE(g, nullptr) << path;
      parts.emplace_back(path, ScreenRect(g));
    }
    for (size_t i = 0; i < parts.size(); ++i) {
      const Rect& a = parts[i].second;
      EXPECT_TRUE(a.xMin() >= 0 && a.yMin() >= 0 && a.xMax() <= screen.width && a.yMax() <= screen.height)
          << parts[i].first << " leaves the screen";
      for (size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(a.Overlaps(parts[j].second)) << parts[i].first << " and " << parts[j].first;
    }
    const Rect border = parts[1].second;
    const float edge = (border.height / 1300) * 110;  // the frame's lower edge, as drawn
    for (const char* part : {"HairsFront", "Head", "Face"}) {
      GameObject* g = r.g.world.Find(std::string("Canvas/Content/Picture/Frame/Character/") + part);
      ASSERT_NE(g, nullptr) << part;
      const Rect p = ScreenRect(g);
      EXPECT_TRUE(p.xMin() >= border.xMin() && p.xMax() <= border.xMax() && p.yMax() <= border.yMax() &&
                  p.yMin() >= border.yMin())
          << part << " is cut by the frame";
    }
    const Rect body = ScreenRect(r.g.world.Find("Canvas/Content/Picture/Frame/Character/Body"));
    EXPECT_GE(body.yMin(), border.yMin()) << "the body hangs below the frame";
    EXPECT_LE(body.yMin(), border.yMin() + edge) << "the body ends inside the picture";
    EXPECT_GE(body.xMin(), border.xMin());
    EXPECT_LE(body.xMax(), border.xMax());
    SaveScreenshot(r.g.world, "photo-" + name + ".png");
  }
}

}  // namespace
