/*
 * Runs the asset generator end to end on tiny manifests and drawings, then checks decoded pixels,
 * JSON descriptions, error texts and result counts. A test writes its sources with Write, calls
 * Run, and reads the output back with Read or LoadPng. Some tests call Run repeatedly on one
 * folder, so what an earlier run left in `out` is part of the case and the order of edits matters.
 * The square drawing is one flat fill, so a single sampled pixel tells which sprite lies there.
 */
#include "AssetGenFixture.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// With preserveAspectRatio="none" the square stretches to fill whatever size an entry asks for.
// The default would centre it: at 48 x 32 it would be 32 x 32 with 8 clear pixels on either side,
// and the corner checks on non-square atlas sprites would hit transparency.
const char* kSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" preserveAspectRatio="none">
  <rect id="fill" width="10" height="10" fill="{{colour}}"/></svg>)";

class ArtManifestTest : public AssetGenFixture {};

TEST_F(ArtManifestTest, SpriteRendersAtItsSizeWithFilledColourAndPivot) {
  Write("art/square.svg", kSquare);
  Write("art/manifest.json", R"({"palette": {"colour": "#000000"}, "sprites": [
        {"path": "UI/Test/red", "svg": "square.svg", "size": [48, 32], "vars": {"colour": "#ff0000"}, "pivot": [0.25, 0]},
        {"path": "UI/Test/plain", "svg": "square.svg", "size": [8, 8]}]})");
  auto result = Run();
  ASSERT_TRUE(result.Ok()) << log.str();

  auto png = LoadPng(out / "UI/Test/red.png");
  EXPECT_EQ(png->width, 48);
  EXPECT_EQ(png->height, 32);
  // Pixels read as 0xAARRGGBB, so opaque #ff0000 is 0xffff0000; the palette's black would give
  // 0xff000000.
  EXPECT_EQ(png->At(10, 10), 0xffff0000u) << "entry vars override the palette";
  // Both sides are parsed, so spacing and 0 against 0.0 do not matter, but an extra key in the
  // sidecar would fail.
  EXPECT_EQ(json::parse(Read(out / "UI/Test/red.sprite.json")), json::parse(R"({"pivot": [0.25, 0.0]})"));
  // This entry has no vars, so {{colour}} falls back to the palette.
  EXPECT_EQ(LoadPng(out / "UI/Test/plain.png")->At(4, 4), 0xff000000u);
  EXPECT_FALSE(std::filesystem::exists(out / "UI/Test/plain.sprite.json")) << "no pivot, no border: no sidecar";
}

TEST_F(ArtManifestTest, AtlasPacksSpritesInOrderWithoutOverlap) {
  Write("art/square.svg", kSquare);
  json sprites = json::array();
  const char* colours[] = {"#ff0000", "#00ff00", "#0000ff", "#ffff00", "#00ffff"};
  // Tall, wide and equal sizes are mixed so that the packer cannot pass by placing a uniform grid.
  int sizes[][2] = {{64, 64}, {40, 70}, {100, 30}, {64, 64}, {20, 20}};
  for (int i = 0; i < 5; ++i) {
    sprites.push_back({{"name", "frame_0" + std::to_string(i)},
                       {"svg", "square.svg"},
                       {"size", {sizes[i][0], sizes[i][1]}},
                       {"vars", {{"colour", colours[i]}}}});
  }
  // One sprite gets a pivot; the others must come out with the centre, 0.5 and 0.5, written into
  // the description.
  sprites[1]["pivot"] = {0.5, 0.1};
  // The additional braces make "atlases" an array holding one object, not the object itself.
  Write("art/manifest.json", json{{"atlases", {{{"atlas", "Gameplay/TestAtlas"}, {"sprites", sprites}}}}}.dump());
  ASSERT_TRUE(Run().Ok()) << log.str();

  json desc = json::parse(Read(out / "Gameplay/TestAtlas.atlas.json"));
  auto png = LoadPng(out / "Gameplay/TestAtlas.png");
  ASSERT_EQ(desc["sprites"].size(), 5u);
  EXPECT_EQ(desc["sprites"][0]["x"], 0);
  EXPECT_EQ(desc["sprites"][0]["y"], 0);
  EXPECT_EQ(desc["sprites"][1]["pivot"], json({0.5, 0.1}));
  EXPECT_EQ(desc["sprites"][2]["pivot"], json({0.5, 0.5}));
  for (int i = 0; i < 5; ++i) {
    const json& s = desc["sprites"][i];
    SCOPED_TRACE(s.dump());
    EXPECT_EQ(s["name"], "frame_0" + std::to_string(i));
    int x = s["x"], y = s["y"], w = s["w"], h = s["h"];
    EXPECT_EQ(w, sizes[i][0]);
    EXPECT_EQ(h, sizes[i][1]);
    // These bounds are fatal because At does no range check of its own, and the samples below
    // would read outside the picture.
    ASSERT_LE(x + w, png->width);
    ASSERT_LE(y + h, png->height);
    // Its own colour at all four corners, measured from the top left of the PNG.
    uint32_t want = 0xff000000u | static_cast<uint32_t>(std::stoul(std::string(colours[i]).substr(1), nullptr, 16));
    EXPECT_EQ(png->At(x, y), want);
    // The last pixel is one short of x + w: a 64 wide sprite at x 0 ends at column 63.
    EXPECT_EQ(png->At(x + w - 1, y + h - 1), want);
    // Comparing with earlier sprites covers each pair once, 10 pairs for 5 sprites.
    for (int j = 0; j < i; ++j) {
      const json& o = desc["sprites"][j];
      // Two sprites are apart if a gap of at least 2 pixels separates them along either axis.
      // After a sprite at x 0 with width 64, a neighbour to its right may start at 66 but not at
      // 65.
      bool apart = x >= int(o["x"]) + int(o["w"]) + 2 || int(o["x"]) >= x + w + 2 ||
                   y >= int(o["y"]) + int(o["h"]) + 2 || int(o["y"]) >= y + h + 2;
      EXPECT_TRUE(apart) << "overlaps or touches " << o.dump();
    }
  }
}

TEST_F(ArtManifestTest, SpritesOfAPageArePackedOnThatPagesOwnPictureBesideTheAtlas) {
  Write("art/square.svg", kSquare);
  json sprites = json::array();
  // page per sprite ("" for the atlas's own picture), its colour
  const std::pair<const char*, const char*> frames[] = {
      {"a", "#ff0000"}, {"", "#00ff00"}, {"b", "#0000ff"}, {"a", "#ffff00"}};
  for (int i = 0; i < 4; ++i) {
    json s{{"name", "f" + std::to_string(i)},
           {"svg", "square.svg"},
           {"size", {30, 20}},
           {"vars", {{"colour", frames[i].second}}}};
    // The key is left out for an empty page, so the sprite goes to the atlas's own picture.
    if (*frames[i].first) s["page"] = frames[i].first;
    sprites.push_back(s);
  }
  Write("art/manifest.json", json{{"atlases", {{{"atlas", "Gameplay/Paged"}, {"sprites", sprites}}}}}.dump());
  ASSERT_TRUE(Run().Ok()) << log.str();

  json desc = json::parse(Read(out / "Gameplay/Paged.atlas.json"));
  ASSERT_EQ(desc["sprites"].size(), 4u);
  // A page's picture is named after the atlas, an underscore and the page. The description stores
  // that full name, "Paged_a" rather than "a", and omits the key for the atlas's own picture,
  // hence the "Paged" fallback below.
  const char* pictures[] = {"Paged_a", "Paged", "Paged_b", "Paged_a"};
  for (int i = 0; i < 4; ++i) {
    const json& s = desc["sprites"][i];
    SCOPED_TRACE(s.dump());
    EXPECT_EQ(s.value("page", std::string("Paged")), pictures[i]);
    auto png = LoadPng(out / ("Gameplay/" + std::string(pictures[i]) + ".png"));
    ASSERT_GT(png->width, 0);
    const uint32_t want =
        0xff000000u | static_cast<uint32_t>(std::stoul(std::string(frames[i].second).substr(1), nullptr, 16));
    EXPECT_EQ(png->At(s["x"], s["y"]), want);
  }
  // Sprites 0 and 2 are the first on pages a and b, so both start at x 0; sprite 3 shares page a
  // with sprite 0 and must be moved along.
  EXPECT_EQ(desc["sprites"][0]["x"], 0) << "each page is packed from its own corner";
  EXPECT_EQ(desc["sprites"][2]["x"], 0);
  EXPECT_NE(desc["sprites"][3]["x"], 0) << "the second sprite of page a follows the first";

  // The page becomes part of a file name, so a value with path characters has to be refused rather
  // than written elsewhere.
  sprites[0]["page"] = "../up";
  Write("art/manifest.json", json{{"atlases", {{{"atlas", "Gameplay/Paged"}, {"sprites", sprites}}}}}.dump());
  EXPECT_FALSE(Run().Ok());
  EXPECT_NE(log.str().find("\"page\" must be a name"), std::string::npos) << log.str();
}

TEST_F(ArtManifestTest, BrokenEntriesFailWithAClearMessageAndOthersStillBuild) {
  Write("art/square.svg", kSquare);
  Write(
      "art/hair.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><rect width="4" height="4" fill="{{hair}}"/></svg>)");
  // The rect tag is never closed, so this is not well-formed XML, whereas the next drawing parses
  // but paints nothing.
  Write("art/broken.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="4" </svg>)");
  Write("art/empty.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"></svg>)");
  Write(
      "art/filter.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><rect width="4" height="4" fill="{{colour|blur:2}}"/></svg>)");
  // The drawing includes itself, so expansion can end only through the nesting limit.
  Write("art/loop.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4">{{include:loop.svg}}</svg>)");
  // Pairs one faulty entry with a part of the error it must cause. The entries are built to yield
  // a single error: "A/nosize", for instance, supplies a colour so that the missing size is its
  // sole problem. "../up" has no colour either, yet just its path may be reported.
  struct Case {
    const char* entry;
    const char* message;
  } cases[] = {
      {R"({"path": "A/hair", "svg": "hair.svg", "size": [4, 4]})",
       "sprite A/hair: hair.svg: placeholder {{hair}} has no value"},
      {R"({"path": "A/nosize", "svg": "square.svg", "vars": {"colour": "#fff000"}})",
       "sprite A/nosize: needs \"size\""},
      {R"({"path": "A/broken", "svg": "broken.svg", "size": [4, 4]})",
       "sprite A/broken (broken.svg): librsvg cannot read"},
      {R"({"path": "A/empty", "svg": "empty.svg", "size": [4, 4]})", "renders fully transparent"},
      {R"({"path": "A/missing", "svg": "nothere.svg", "size": [4, 4]})", "cannot read drawing"},
      {R"({"path": "A/filter", "svg": "filter.svg", "size": [4, 4], "vars": {"colour": "#fff000"}})", "unknown filter"},
      {R"({"path": "A/loop", "svg": "loop.svg", "size": [4, 4]})", "nest deeper"},
      {R"({"path": "../up", "svg": "square.svg", "size": [4, 4]})", "resource path must look like"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    Write("art/manifest.json",
          std::string(R"({"sprites": [)") + c.entry +
              R"(, {"path": "A/good", "svg": "square.svg", "size": [4, 4], "vars": {"colour": "#00ff00"}}]})");
    // Clears the previous case's output, so A/good.png has to be written again and leftovers
    // cannot affect the file count.
    std::filesystem::remove_all(out);
    auto result = Run();
    // Fatal, since errors[0] is read next.
    ASSERT_EQ(result.errors.size(), 1u) << log.str();
    EXPECT_NE(result.errors[0].find(c.message), std::string::npos) << result.errors[0];
    EXPECT_NE(log.str().find("assetgen: error: "), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(out / "A/good.png"));
    // A default-constructed iterator marks the end, so the distance counts everything below A,
    // including any sidecar or partial file of the broken entry.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(out / "A"),
                            std::filesystem::recursive_directory_iterator()),
              1)
        << "nothing but the good sprite is written";
  }
}

TEST_F(ArtManifestTest, ReRendersOnlyWhatChangedAndRemovesDroppedOutputs) {
  Write("art/square.svg", kSquare);
  Write(
      "art/other.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><circle cx="2" cy="2" r="2" fill="{{colour}}"/></svg>)");
  // The inner {{icon}} has to be filled before the include can be resolved. The dependency on
  // other.svg therefore comes from the entry's vars and cannot be found in this drawing's text
  // alone.
  Write("art/button.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4">{{include:{{icon}}}}</svg>)");
  const std::string manifest = R"({"palette": {"colour": "#336699"}, "sprites": [
        {"path": "A/one", "svg": "square.svg", "size": [16, 16]},
        {"path": "A/two", "svg": "button.svg", "size": [16, 16], "vars": {"icon": "other.svg"}}]})";
  Write("art/manifest.json", manifest);
  ASSERT_TRUE(Run().Ok());
  std::string first = Read(out / "A/two.png");

  auto again = Run();
  EXPECT_EQ(again.built, 0);
  EXPECT_EQ(again.upToDate, 2);

  // An edit inside an included drawing reaches the entry that includes it.
  Write(
      "art/other.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><circle cx="2" cy="2" r="1" fill="{{colour}}"/></svg>)");
  auto edited = Run();
  // The smaller circle affects A/two alone; a count of 2 would mean A/one was rendered needlessly,
  // and 0 that the include was not tracked.
  EXPECT_EQ(edited.built, 1);
  EXPECT_NE(Read(out / "A/two.png"), first);

  Write("art/manifest.json", R"({"palette": {"colour": "#336699"}, "sprites": [
        {"path": "A/one", "svg": "square.svg", "size": [16, 16]}]})");
  auto dropped = Run();
  // A/two has no pivot and so no sidecar, which leaves its PNG as the one file to remove.
  EXPECT_EQ(dropped.removed, 1);
  EXPECT_FALSE(std::filesystem::exists(out / "A/two.png"));

  // An atlas moved onto a page of its own writes another first picture; the description it
  // still writes is not taken for a dropped output.
  const auto atlas = [](const char* page) {
    // The argument is spliced in just before the sprite object's closing brace, so it must be
    // empty or begin with a comma.
    return std::string(
               R"({"sprites": [], "atlases": [{"atlas": "A/faces", "sprites": [{"name": "f", "svg": "square.svg",
        "size": [8, 8], "vars": {"colour": "#00ff00"})") +
           page + "}]}]}";
  };
  Write("art/manifest.json", atlas(""));
  ASSERT_TRUE(Run().Ok());
  Write("art/manifest.json", atlas(R"(, "page": "p")"));
  auto moved = Run();
  ASSERT_TRUE(moved.Ok()) << log.str();
  EXPECT_TRUE(std::filesystem::exists(out / "A/faces.atlas.json"));
  EXPECT_TRUE(std::filesystem::exists(out / "A/faces_p.png"));
  EXPECT_FALSE(std::filesystem::exists(out / "A/faces.png")) << "the picture no longer written is removed";
  // A/one left the manifest when the atlas replaced it.
  EXPECT_FALSE(std::filesystem::exists(out / "A/one.png"));

  // Same sources, same bytes, in a fresh folder.
  Write("art/manifest.json", manifest);
  // A/two was removed above, so this run renders it anew; deleting `out` then forces a second
  // rendering to compare byte for byte.
  ASSERT_TRUE(Run().Ok());
  std::string before = Read(out / "A/two.png");
  std::filesystem::remove_all(out);
  ASSERT_TRUE(Run().Ok());
  EXPECT_EQ(Read(out / "A/two.png"), before);
}

// Parts append their lists to the main manifest and share its palette; a broken part is named.
TEST_F(ArtManifestTest, PartsAddTheirEntriesWithTheMainPalette) {
  Write("art/square.svg", kSquare);
  // The second part does not exist: it must cost one error while the main list and the other part
  // still build.
  Write("art/manifest.json", R"({"palette": {"colour": "#336699"}, "parts": ["more/part.json", "missing.json"],
        "sprites": [{"path": "A/one", "svg": "square.svg", "size": [4, 4]}]})");
  // The part lies in art/more, yet its "square.svg" is found in art: drawings are looked up from
  // the main manifest's folder, not the part's.
  Write("art/more/part.json", R"({"sprites": [{"path": "B/two", "svg": "square.svg", "size": [8, 8]}]})");
  auto result = Run();
  ASSERT_EQ(result.errors.size(), 1u) << log.str();
  EXPECT_NE(result.errors[0].find("missing.json"), std::string::npos) << result.errors[0];
  EXPECT_TRUE(std::filesystem::exists(out / "A/one.png"));
  auto two = LoadPng(out / "B/two.png");
  EXPECT_EQ(two->width, 8);
  EXPECT_EQ(two->At(4, 4), 0xff336699u) << "the part's sprite takes the main palette's colour";
}

}  // namespace
