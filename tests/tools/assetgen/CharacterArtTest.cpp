#include "ArtManifest.h"
#include "AssetGenFixture.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <map>

// The salon's characters and the face's frames as the game's code will look them up: every name
// exists for every character, the parts stack in register at one point, and the drawings keep
// the face's contract (open frames let the whites and pupils show through, closed ones cover them).

using nlohmann::json;

namespace {

constexpr int kCharacters = 6;
constexpr const char* kFaceAtlas = "Gameplay/Characters/FaceAtlas";
const char* const kCharacterSprites[] = {"head", "body", "pupils", "happyFace", "headBack_white", "headBack_skin"};
// The face's frame lists, and the animation event that shows each one's frames.
const std::map<std::string, std::string> kListOfEvent = {{"Blink", "blink"},
                                                         {"Surprised", "surprised"},
                                                         {"Happy", "happy"},
                                                         {"HairDry", "hairDry"},
                                                         {"Relaxing", "relaxing"}};

std::string Character(int n) { return fmt::format("character{:02d}", n); }

// The face code writes its names for character 01 and rewrites the first "character01".
std::string ForCharacter(std::string name, int n, bool eyebrows) {
  auto rewrite = [&name](const std::string& from, const std::string& to) {
    if (auto at = name.find(from); at != std::string::npos) name.replace(at, from.size(), to);
  };
  rewrite("character01", Character(n));
  if (eyebrows) rewrite("character05", "character03");  // character 5 wears character 3's eyebrows
  return name;
}

class CharacterArtTest : public AssetGenFixture {
 protected:
  void SetUp() override {
    AssetGenFixture::SetUp();
    std::vector<std::string> errors;
    ASSERT_TRUE(assetgen::AssetGen::ReadManifest(RepoRoot() / "Assets/Art/manifest.json", art, errors));
    ASSERT_TRUE(errors.empty()) << errors.front();
    lists = json::parse(Read(RepoRoot() / "Assets/Resources/Gameplay/FaceAnimations.json"))["animations"];
    controller = json::parse(Read(RepoRoot() / "Assets/Resources/Animators/Face.json"));
  }

  const json* Atlas(const std::string& path) const {
    for (const json& a : art["atlases"])
      if (a["atlas"] == path) return &a;
    return nullptr;
  }
  static const json* Entry(const json& atlas, const std::string& name) {
    for (const json& s : atlas["sprites"])
      if (s["name"] == name) return &s;
    return nullptr;
  }

  // A sprite cut from a rendered atlas, measured from its pivot (x right, y down, in pixels).
  struct Cut {
    const Png* png = nullptr;
    int x = 0, y = 0, w = 0, h = 0;
    double pivotX = 0, pivotY = 0;
    int Alpha(int px, int py) const {
      if (px < 0 || py < 0 || px >= w || py >= h) return 0;
      return static_cast<int>(png->At(x + px, y + py) >> 24);
    }
    // The centre of the opaque pixels of the left or right half, from the pivot.
    std::array<double, 2> Centre(bool right) const {
      int x0 = w, x1 = -1, y0 = h, y1 = -1;
      for (int py = 0; py < h; ++py) {
        for (int px = right ? w / 2 : 0; px < (right ? w : w / 2); ++px) {
          if (Alpha(px, py) == 0) continue;
          x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
        }
      }
      return {(x0 + x1 + 1) / 2.0 - pivotX, (y0 + y1 + 1) / 2.0 - pivotY};
    }
  };

  json art, lists, controller;
};

TEST_F(CharacterArtTest, EveryNameTheSalonAndTheFaceLookUpExistsForEveryCharacter) {
  for (int n = 1; n <= kCharacters; ++n) {
    const std::string c = Character(n);
    const json* atlas = Atlas("Gameplay/Characters/" + c + "Atlas");
    ASSERT_NE(atlas, nullptr) << c;
    for (const char* part : kCharacterSprites) EXPECT_NE(Entry(*atlas, c + "_" + part), nullptr) << c << " " << part;
  }
  const json* face = Atlas(kFaceAtlas);
  ASSERT_NE(face, nullptr);
  for (const auto& [list, frames] : lists.items()) {
    EXPECT_GE(frames["frames"].size(), 3u) << list;
    for (const json& frame : frames["frames"]) {
      for (int n = 1; n <= kCharacters; ++n) {
        const std::string name = ForCharacter(frame.get<std::string>(), n, list == "eyebrows");
        EXPECT_NE(Entry(*face, name), nullptr) << list << ": " << name;
      }
    }
  }
  // The neutral face that BackToNormal and the open-eyes check name exactly.
  EXPECT_EQ(lists["blink"]["frames"][0], "character01_blink_00.png");
  EXPECT_EQ(lists["eyebrows"]["frames"][0], "character01_eyebrows_00.png");
  EXPECT_EQ(lists["eyebrows"]["frames"].size(), lists["surprised"]["frames"].size())
      << "eyebrow i goes with surprised i";

  // Every frame index an animation event passes is inside its list.
  for (const json& state : controller["states"]) {
    for (const json& e : state["events"]) {
      auto list = kListOfEvent.find(e["function"].get<std::string>());
      if (list == kListOfEvent.end()) continue;
      SCOPED_TRACE(state["name"].dump() + " " + e.dump());
      ASSERT_TRUE(e.contains("int"));
      EXPECT_GE(e["int"].get<int>(), 0);
      EXPECT_LT(e["int"].get<size_t>(), lists[list->second]["frames"].size());
    }
  }
}

TEST_F(CharacterArtTest, FaceFramesAndEveryHappyFaceShareOneCanvasAndPivot) {
  const json* face = Atlas(kFaceAtlas);
  ASSERT_NE(face, nullptr);
  const json& first = face->at("sprites").at(0);
  for (const json& s : face->at("sprites")) {
    EXPECT_EQ(s["size"], first["size"]) << s["name"];
    EXPECT_EQ(s["pivot"], first["pivot"]) << s["name"];
  }
  for (int n = 1; n <= kCharacters; ++n) {
    const json* happy = Entry(*Atlas("Gameplay/Characters/" + Character(n) + "Atlas"), Character(n) + "_happyFace");
    ASSERT_NE(happy, nullptr);
    EXPECT_EQ(happy->at("size"), first["size"]) << n;
    EXPECT_EQ(happy->at("pivot"), first["pivot"]) << n;
  }
}

TEST_F(CharacterArtTest, PartsRegisterAndOnlyTheClosedFramesCoverTheEyes) {
  // Render just the characters' atlases.
  json only = {{"palette", art["palette"]}, {"atlases", json::array()}};
  for (int n = 1; n <= kCharacters; ++n)
    only["atlases"].push_back(*Atlas("Gameplay/Characters/" + Character(n) + "Atlas"));
  only["atlases"].push_back(*Atlas(kFaceAtlas));
  std::vector<std::string> errors;
  auto jobs = assetgen::ArtManifest::Plan(only, RepoRoot() / "Assets/Art", errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  for (auto& job : jobs) job.build(out);

  std::map<std::string, std::unique_ptr<Png>> pngs;
  std::map<std::string, Cut> cuts;
  for (const json& a : only["atlases"]) {
    const std::string path = a["atlas"];
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    const json desc = json::parse(Read(out / (path + ".atlas.json")));
    for (const json& s : desc["sprites"]) {
      // A sprite on a page of its own lies on that picture, beside the atlas.
      const std::string picture = s.contains("page") ? folder + s["page"].get<std::string>() : path;
      if (!pngs.count(picture)) {
        pngs[picture] = LoadPng(out / (picture + ".png"));
        ASSERT_GT(pngs[picture]->width, 0) << picture;
        EXPECT_LE(std::max(pngs[picture]->width, pngs[picture]->height), 4096) << picture << " is too large a texture";
      }
      Cut c{pngs[picture].get(), s["x"], s["y"], s["w"], s["h"]};
      c.pivotX = s["pivot"][0].get<double>() * c.w;
      c.pivotY = (1 - s["pivot"][1].get<double>()) * c.h;
      cuts[s["name"]] = c;
    }
  }

  const std::vector<std::string> closed = {"blink_02", "happy_02", "hairDry_02", "relaxing_02"};
  for (int n = 1; n <= kCharacters; ++n) {
    const std::string c = Character(n);
    SCOPED_TRACE(c);
    const Cut& whites = cuts.at(c + "_headBack_white");
    const Cut& pupils = cuts.at(c + "_pupils");
    const Cut& skin = cuts.at(c + "_headBack_skin");
    for (bool right : {false, true}) {
      auto w = whites.Centre(right), p = pupils.Centre(right);
      EXPECT_NEAR(p[0], w[0], 1.0) << "pupils centred in the whites";
      EXPECT_NEAR(p[1], w[1], 1.0) << "pupils centred in the whites";
    }
    // Over every pixel of the whites: what the skin and each face frame put there.
    std::vector<std::string> frames = {c + "_happyFace"};
    for (const auto& [list, l] : lists.items()) {
      if (list == "eyebrows") continue;
      for (const json& f : l["frames"]) frames.push_back(ForCharacter(f.get<std::string>(), n, false));
    }
    for (const std::string& name : frames) {
      const Cut& frame = cuts.at(name);
      bool isClosed = false;
      for (const auto& k : closed) isClosed = isClosed || name == c + "_" + k + ".png";
      int white = 0, seen = 0, skinBehind = 0;
      for (int py = 0; py < whites.h; ++py) {
        for (int px = 0; px < whites.w; ++px) {
          if (whites.Alpha(px, py) < 255) continue;
          const double rx = px - whites.pivotX, ry = py - whites.pivotY;
          ++white;
          seen += frame.Alpha(int(frame.pivotX + rx), int(frame.pivotY + ry)) < 255;
          skinBehind += skin.Alpha(int(skin.pivotX + rx), int(skin.pivotY + ry)) == 255;
        }
      }
      EXPECT_EQ(skinBehind, white) << "the skin lies behind all of the whites";
      if (isClosed) {
        EXPECT_EQ(seen, 0) << name << ": a closed frame covers the whole eye";
      } else {
        EXPECT_GT(seen, white / 20) << name << ": an open frame lets the whites and pupils show";
      }
    }
  }
}

}  // namespace
