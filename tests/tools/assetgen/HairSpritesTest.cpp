#include "ArtManifest.h"
#include "AssetGenFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

using nlohmann::json;

namespace {

// How the game orders strand sprite names: a longer name after a shorter one, equal lengths as text.
bool GameOrder(const std::string& a, const std::string& b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// Renders only the strand sprites of the game's art manifest, then reads them back as the game does:
// every PNG under "HairSprites", grouped by curl-state prefix.
class HairSpritesTest : public AssetGenFixture {
 protected:
  void SetUp() override {
    AssetGenFixture::SetUp();
    const json art = GameArt();
    json hair = {{"sprites", json::array()}};
    for (const json& e : art["sprites"]) {
      if (e["path"].get<std::string>().rfind("HairSprites/", 0) == 0) {
        hair["sprites"].push_back(e);
        entries[e["path"].get<std::string>().substr(12)] = e;
      }
    }
    std::vector<std::string> errors = BuildGameArt(hair);
    ASSERT_TRUE(errors.empty()) << errors.front();
    for (const auto& file : std::filesystem::directory_iterator(out / "HairSprites")) {
      names.push_back(file.path().stem().string());
    }
  }

  std::vector<std::string> State(const std::string& prefix) const {
    std::vector<std::string> state;
    for (const auto& n : names)
      if (n.rfind(prefix, 0) == 0) state.push_back(n);
    std::sort(state.begin(), state.end(), GameOrder);
    return state;
  }

  std::map<std::string, json> entries;
  std::vector<std::string> names;
};

TEST_F(HairSpritesTest, EachStateHas21NumberedSpritesInGameOrderAndItsHighlightsLast) {
  for (const std::string state : {"Straight", "SmallCurl", "BigCurl"}) {
    SCOPED_TRACE(state);
    std::vector<std::string> sorted = State("hairSprite" + state);
    ASSERT_GE(sorted.size(), 22u);
    for (int n = 0; n <= 20; ++n) EXPECT_EQ(sorted[n], "hairSprite" + state + std::to_string(n));
    EXPECT_EQ(sorted.back(), "hairSprite" + state + "Highlights");
  }
}

// The stubble takes the colour of the pixel at x = width / 2, y = height - 230 counted from the
// bottom row, which is row 229 from the top; sprite 0 is tinted, so it must be light.
TEST_F(HairSpritesTest, EveryNumberedSpriteHasItsHairColourAtTheStubbleSample) {
  for (const std::string state : {"Straight", "SmallCurl", "BigCurl"}) {
    for (int n = 0; n <= 20; ++n) {
      const std::string name = "hairSprite" + state + std::to_string(n);
      SCOPED_TRACE(name);
      auto png = LoadPng(out / "HairSprites" / (name + ".png"));
      ASSERT_GE(png->height, 231);
      const uint32_t sample = png->At(png->width / 2, 229);
      ASSERT_EQ(sample >> 24, 0xffu) << "the sample pixel must be opaque";
      const json& vars = entries.at(name)["vars"];
      if (!vars.contains("hair")) continue;  // a pattern without one root colour (the rainbow)
      const uint32_t want = static_cast<uint32_t>(std::stoul(vars["hair"].get<std::string>().substr(1), nullptr, 16));
      for (int shift : {16, 8, 0}) {
        EXPECT_NEAR(int((sample >> shift) & 0xff), int((want >> shift) & 0xff), 6) << std::hex << sample;
        if (n == 0) { EXPECT_GE(int((sample >> shift) & 0xff), 230) << "sprite 0 is tinted: it must be near white"; }
      }
    }
  }
}

// Small curls show the big-curl highlights and big curls the small-curl ones, so each highlight
// sprite is drawn at the size of the strands it is put over.
TEST_F(HairSpritesTest, HighlightsMatchTheStrandsTheGameShowsThemOver) {
  const std::pair<const char*, const char*> shownOver[] = {{"hairSpriteStraightHighlights", "hairSpriteStraight0"},
                                                           {"hairSpriteBigCurlHighlights", "hairSpriteSmallCurl0"},
                                                           {"hairSpriteSmallCurlHighlights", "hairSpriteBigCurl0"}};
  for (const auto& [highlights, strand] : shownOver) {
    SCOPED_TRACE(highlights);
    auto h = LoadPng(out / "HairSprites" / (std::string(highlights) + ".png"));
    auto s = LoadPng(out / "HairSprites" / (std::string(strand) + ".png"));
    EXPECT_EQ(h->width, s->width);
    EXPECT_EQ(h->height, s->height);
  }
}

}  // namespace
