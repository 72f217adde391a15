// Animator clips on a UI Image, through a controller file and pictures read by Resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ImageFrameApplier.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

constexpr std::int64_t kStep = 15'625'000;  // 1/64 s: a 4 fps frame lasts 16 steps

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

void WritePng(const fs::path& file, int w, int h) {
  fs::create_directories(file.parent_path());
  Texture t(w, h);
  t.Fill(Color::White());
  ASSERT_TRUE(t.SavePNG(file.string()));
}

// A resources folder of its own: the clip mixes a picture by path, an atlas sprite, a path written
// in another case than the file, and an atlas sprite that does not exist.
struct AnimatorImageFixture : ::testing::Test {
  TestWorld world{TestWorld::Options{.stepNs = kStep}};
  fs::path root;

  void SetUp() override {
    root = fs::path(world.DataDir()) / "res";
    Write(root / "Animators" / "Wink.json", R"({
      "states": [{"name": "Blink", "frameRate": 4, "loop": true,
        "frames": ["Faces/Open", {"atlas": "Atlases/Eyes", "sprite": "closed"}, "faces/HALF",
                   {"atlas": "Atlases/Eyes", "sprite": "gone"}]}]
    })");
    Write(root / "Animators" / "Broken.json", R"({"states": 3})");
    WritePng(root / "Faces" / "Open.png", 4, 4);
    WritePng(root / "Faces" / "Half.png", 4, 4);
    WritePng(root / "Atlases" / "Eyes.png", 8, 4);
    Write(root / "Atlases" / "Eyes.atlas.json", R"({"sprites": [{"name": "closed", "x": 0, "y": 0, "w": 4, "h": 4}]})");
    Resources::SetRoots({root.string()});
  }
};

std::string SpriteName(const Image& image) { return image.sprite ? image.sprite->name : "(none)"; }

TEST_F(AnimatorImageFixture, AClipShowsItsFramesOnTheImageInOrderAtItsFrameRate) {
  Image* image = nullptr;
  world.StartWithScene("Main", [&] {
    Canvas* canvas = uitest::MakeCanvas("Canvas");
    image = uitest::MakeImage("Face", canvas->transform(), {0, 0}, {100, 100});
    auto* animator = image->gameObject()->AddComponent<Animator>();
    animator->SetController(AnimatorController::Load("animators/WINK"));
  });
  ASSERT_TRUE(image->GetComponent<Animator>()->controller());

  // One sample per frame over two loops and a bit; runs of equal sprites with their lengths.
  std::vector<std::pair<std::string, int>> runs;
  for (int step = 1; step <= 129; ++step) {
    const std::string name = SpriteName(*image);
    if (runs.empty() || runs.back().first != name) runs.emplace_back(name, 0);
    ++runs.back().second;
    world.Step();
  }
  // The first step enters the clip and moves 1/64 s on, so the first frame is seen 15 times.
  const std::vector<std::pair<std::string, int>> want{{"Open", 15},   {"closed", 16}, {"Half", 16},
                                                      {"(none)", 16}, {"Open", 16},   {"closed", 16},
                                                      {"Half", 16},   {"(none)", 16}, {"Open", 2}};
  EXPECT_EQ(runs, want);
  EXPECT_EQ(world.Logs().CountContaining("atlas 'Atlases/Eyes' has no sprite 'gone'"), 1)
      << "a missing frame is looked up once, not at every pass";
}

TEST_F(AnimatorImageFixture, FramesResolveToTheSharedSpritesOfResources) {
  const SpriteFrame byPath{.path = "Faces/Open"};
  const SpriteFrame inAtlas{.atlas = "Atlases/Eyes", .name = "closed"};
  EXPECT_EQ(ImageFrameApplier::Resolve(byPath), Resources::Load<Sprite>("faces/open"));
  EXPECT_EQ(ImageFrameApplier::Resolve(inAtlas), Resources::Load<SpriteAtlas>("Atlases/Eyes")->GetSprite("closed"));
  // Once Resources lets the sprites go, a frame is looked up afresh rather than kept alive.
  std::weak_ptr<Sprite> old = Resources::Load<Sprite>("Faces/Open");
  Resources::UnloadUnusedAssets();
  EXPECT_TRUE(old.expired());
  auto fresh = ImageFrameApplier::Resolve(byPath);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh, Resources::Load<Sprite>("Faces/Open"));
}

TEST_F(AnimatorImageFixture, ControllersLoadThroughResourcesWhateverTheCase) {
  auto a = AnimatorController::Load("Animators/Wink");
  ASSERT_TRUE(a);
  EXPECT_EQ(a, AnimatorController::Load("ANIMATORS/wink")) << "one file, one controller";
  EXPECT_EQ(a->States().at(0).frames.size(), 4u);

  struct Bad {
    const char* path;
    const char* warning;
  };
  for (const Bad& c : {Bad{"Animators/Broken", "Animator controller 'Animators/Broken': states"},
                       Bad{"Animators/Nowhere", "Animator controller 'Animators/Nowhere' not found"}}) {
    world.Logs().Clear();
    EXPECT_EQ(AnimatorController::Load(c.path), nullptr) << c.path;
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, c.warning)) << world.Logs().Dump();
  }
  EXPECT_EQ(AnimatorController::Load("Animators/Wink"), a) << "a bad file spoils nothing already loaded";
}

}  // namespace
}  // namespace engine
