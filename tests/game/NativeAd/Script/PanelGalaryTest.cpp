// The salon's album, built from the stored list of photo paths when the salon first shows it.
#include "NativeAd/Script/PanelGalary.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CommonBase/PlayerPrefsX.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/Gameplay/SalonSceneFixture.h"

using namespace engine;
using Strings = std::vector<std::string>;

namespace {

class PanelGalaryTest : public SalonSceneFixture {
 protected:
  std::string Folder() const { return world.DataDir(); }
  // A PNG of the given size in the data folder.
  std::string Picture(const std::string& name, int width, int height) {
    const std::string path = Folder() + "/" + name;
    EXPECT_TRUE(Texture(width, height).SavePNG(path));
    return path;
  }
  // The salon with the stored list, its album shown and built.
  PanelGalary* ShowAlbum(const Strings& paths) {
    if (!paths.empty()) { EXPECT_TRUE(PlayerPrefsX::SetStringArray("album_path", paths)); }
    StartScene();
    PanelGalary* album = manager->panelAbum.get();
    album->gameObject()->SetActive(true);
    world.Step();
    return album;
  }
  static bool ShowsOnlyEmpty(PanelGalary* album) {
    return !album->_slider->gameObject()->activeSelf() && album->panelEmpty->activeSelf() &&
           album->_slider->PageCount() == 0;
  }
};

TEST_F(PanelGalaryTest, AnAlbumWithNoPathShowsOnlyTheEmptyPanel) {
  PanelGalary* album = ShowAlbum({});
  EXPECT_TRUE(ShowsOnlyEmpty(album));
}

TEST_F(PanelGalaryTest, PagesFollowTheStoredOrderAndAPathThatFailsIsSkippedWithALine) {
  const std::string older = Picture("older.png", 30, 40);
  const std::string gone = Folder() + "/deleted.png";
  const std::string newer = Picture("newer.png", 50, 20);
  PanelGalary* album = ShowAlbum({older, gone, newer});
  ASSERT_EQ(album->_slider->PageCount(), 2);
  EXPECT_TRUE(album->_slider->gameObject()->activeSelf());
  EXPECT_FALSE(album->panelEmpty->activeSelf());
  const std::vector<Vector2> sizes{{30, 40}, {50, 20}};
  for (int page = 0; page < 2; ++page) {
    auto sprite = album->_slider->Page(page)->GetComponent<Image>()->sprite;
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(Vector2(sprite->rect().width, sprite->rect().height), sizes[page]) << page;
    EXPECT_EQ(sprite->pivot(), Vector2(0, 0)) << "pivot at the bottom-left corner";
  }
  EXPECT_EQ(world.Logs().Count("Couldn't load texture from " + gone), 1);
  EXPECT_EQ(world.Logs().Count("Image:" + older), 1);
  EXPECT_EQ(world.Logs().Count("Image:" + newer), 1);
}

// Paths come from the preferences file: none of these is decoded, and a list of nothing but them
// is an empty album rather than a slider without pages.
TEST_F(PanelGalaryTest, AnAlbumWhosePathsAllFailShowsTheEmptyPanel) {
  const std::string notImage = Folder() + "/notes.png";
  std::ofstream(notImage) << "not a picture";
  const std::string pipe = Folder() + "/pipe.png";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const Strings paths{Folder() + "/missing.png", notImage, pipe, Folder(),
                      Picture("huge.png", Texture::kMaxSize + 1, 1)};
  PanelGalary* album = ShowAlbum(paths);
  EXPECT_TRUE(ShowsOnlyEmpty(album));
  for (const auto& path : paths) EXPECT_EQ(world.Logs().Count("Couldn't load texture from " + path), 1) << path;
}

TEST_F(PanelGalaryTest, ThePagesAreBuiltOncePerVisitOfTheSalon) {
  PanelGalary* album = ShowAlbum({Picture("one.png", 8, 8)});
  album->gameObject()->SetActive(false);
  world.Step();
  album->gameObject()->SetActive(true);
  world.Step();
  EXPECT_EQ(album->_slider->PageCount(), 1);
}

// Photos are screen-sized and the list only grows: an album of many holds only the pictures of
// the page shown and its neighbours, and a page coming near loads its picture again.
TEST_F(PanelGalaryTest, OnlyThePagesNextToTheOneShownHoldTheirPictures) {
  Strings paths;
  for (int i = 0; i < 6; ++i) paths.push_back(Picture("photo" + std::to_string(i) + ".png", 10 + i, 20));
  PanelGalary* album = ShowAlbum(paths);
  ASSERT_EQ(album->_slider->PageCount(), 6);
  auto holding = [&] {
    std::string pages;
    for (int i = 0; i < 6; ++i) pages += album->HoldsPicture(i) ? '#' : '.';
    return pages;
  };
  EXPECT_EQ(holding(), "##....");
  for (const auto& [page, expected] :
       std::vector<std::pair<int, std::string>>{{3, "..###."}, {5, "....##"}, {0, "##...."}}) {
    album->_slider->GoToPage(page, false);
    world.Step();
    EXPECT_EQ(holding(), expected) << "on page " << page;
  }
  album->_slider->GoToPage(4, false);
  world.Step();
  auto sprite = album->_slider->Page(4)->GetComponent<Image>()->sprite;
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(Vector2(sprite->rect().width, sprite->rect().height), Vector2(14, 20)) << "its own photo again";
  for (const auto& path : paths) EXPECT_EQ(world.Logs().Count("Image:" + path), 1) << path;
}

// A photo deleted while the album is open leaves its page blank with the load's line.
TEST_F(PanelGalaryTest, APhotoGoneSinceTheAlbumWasBuiltLeavesItsPageBlank) {
  Strings paths;
  for (int i = 0; i < 4; ++i) paths.push_back(Picture("photo" + std::to_string(i) + ".png", 8, 8));
  PanelGalary* album = ShowAlbum(paths);
  std::filesystem::remove(paths[2]);
  album->_slider->GoToPage(1, false);
  world.Step();
  EXPECT_FALSE(album->HoldsPicture(2));
  EXPECT_TRUE(album->HoldsPicture(1));
  EXPECT_EQ(world.Logs().Count("Couldn't load texture from " + paths[2]), 1);
}

}  // namespace
