#include "AssetGenFixture.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <map>
#include <set>

using nlohmann::json;

namespace {

// Renders only the studio cat's atlas from the game's art manifest and reads it back as the splash
// does: one atlas, sprites by name, each frame shown at its own size.
class SplashArtTest : public AssetGenFixture {
 protected:
  void SetUp() override {
    AssetGenFixture::SetUp();
    const json art = GameArt();
    json cat = {{"atlases", json::array()}};
    for (const json& a : art["atlases"]) {
      if (a["atlas"] == "Splash/CatAtlas") cat["atlases"].push_back(a);
    }
    ASSERT_EQ(cat["atlases"].size(), 1u) << "one atlas holds every frame";
    std::vector<std::string> errors = BuildGameArt(cat);
    ASSERT_TRUE(errors.empty()) << errors.front();
    const json desc = json::parse(Read(out / "Splash/CatAtlas.atlas.json"));
    for (const json& s : desc["sprites"]) sprites[s["name"].get<std::string>()] = s;
    atlas = LoadPng(out / "Splash/CatAtlas.png");
  }

  static std::vector<std::string> Frames(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n) names.push_back(fmt::format("{}{:04d}", prefix, n));
    return names;
  }

  std::map<std::string, json> sprites;
  std::unique_ptr<Png> atlas;
};

// The splash names frames by prefix and four-digit number and shows each at its native size, so
// the frames of one sequence share one canvas (the cat would jump otherwise); the paws image swaps
// between its two sprites without resizing, so they share one too.
TEST_F(SplashArtTest, AtlasHoldsEveryFrameOfEachSequenceAtOneSize) {
  const std::vector<std::vector<std::string>> groups = {Frames("cat_peaking", 39),
                                                        Frames("cat_jump", 17),
                                                        Frames("cat_peaks", 26),
                                                        {"cat_Peaks_pawRight", "cat_peaks_paws"}};
  std::set<std::string> wanted;
  for (const auto& group : groups) {
    SCOPED_TRACE(group.front());
    for (const std::string& name : group) {
      wanted.insert(name);
      ASSERT_TRUE(sprites.count(name)) << name << " is missing";
      EXPECT_EQ(sprites[name]["w"], sprites[group.front()]["w"]) << name;
      EXPECT_EQ(sprites[name]["h"], sprites[group.front()]["h"]) << name;
    }
  }
  for (const auto& [name, s] : sprites) EXPECT_TRUE(wanted.count(name)) << "unexpected sprite " << name;
  EXPECT_LE(atlas->width, 4096);
  EXPECT_LE(atlas->height, 4096);
}

// The leap's canvas ends on the blocks' top edge, and the cat dives out through it: by the last
// two frames it has dropped out of the canvas's upper half and still crosses its bottom row, so it
// disappears behind the blocks rather than in mid-air.
TEST_F(SplashArtTest, LeapEndsDivingBehindTheBlocks) {
  for (const std::string name : {"cat_jump0016", "cat_jump0017"}) {
    SCOPED_TRACE(name);
    const json& s = sprites[name];
    const int x0 = s["x"], y0 = s["y"], w = s["w"], h = s["h"];
    int upper = 0, bottomRow = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (!(atlas->At(x0 + x, y0 + y) >> 24)) continue;
        upper += y < h / 2;
        bottomRow += y == h - 1;
      }
    }
    EXPECT_EQ(upper, 0);
    EXPECT_GT(bottomRow, 0);
  }
}

}  // namespace
