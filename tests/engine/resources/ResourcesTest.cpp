/*
 * Runs the resource loader against real files written under the test world's data folder. The
 * fixture lays out two roots of texts, pictures and atlas descriptions, then hands them to the
 * loader, whose roots, loaded assets and record of requests are reached through static calls. The
 * tests ask for assets by path without extension and compare pointers to tell a shared asset from
 * a second load. Lifetime is followed through weak pointers, because a strong one held by the test
 * would itself keep the asset loaded.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/device/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// A record read from JSON through the names listed in Fields. Its defaults differ from the values
// in GameData.json (3 against 5, "none" against "salon"), so a field that was silently skipped
// would show.
struct Tuning {
  int lives = 3;
  std::string title = "none";
  static void Fields(JsonFields<Tuning>& f) { f.Field("lives", &Tuning::lives).Field("title", &Tuning::title); }
};

// Two roots in the data folder, as the source tree's and the generated art's.
class ResourcesTest : public ::testing::Test {
 protected:
  // The files are written before SetRoots, so the first look-up already finds them. Names, sizes
  // and contents here are repeated as expected values in the tests below, so a change here must be
  // carried over there.
  void SetUp() override {
    source = world.DataDir() + "/src";
    generated = world.DataDir() + "/gen";
    Write(source + "/Gameplay/Model/GameData.json", R"({"lives":5,"title":"salon"})");
    Write(source + "/Gameplay/Model/broken.json", R"({"lives":"many"})");
    Write(source + "/Lang/en.txt", "hello");
    Write(source + "/Lang/Fr.txt", "bonjour");
    Write(source + "/Lang/de.json", "{}");
    Write(source + "/Lang/Extra/he.txt", "shalom");
    Write(source + "/Lang/Extra/pic.sprite.json", R"({"pivot":[0,1]})");  // not a text asset
    Picture(generated + "/UI/Icons/Star.png", 8, 4, Color::Red());
    Write(generated + "/UI/Icons/Star.sprite.json", R"({"pivot":[0.25,1],"border":[1,2,3,0]})");
    auto atlas = std::make_shared<Texture>(10, 20);
    atlas->Fill(Color::Blue());
    // Texture rows count from the bottom, so y = 19 is the top row of this 20-high picture. The
    // four green pixels lie inside "head", which the description below places at the top left.
    for (int x = 0; x < 4; ++x) atlas->SetPixel(x, 19, Color::Green());  // top-left corner, top row
    fs::create_directories(generated + "/Gameplay/Characters");
    atlas->SavePNG(generated + "/Gameplay/Characters/character01Atlas.png");
    Write(generated + "/Gameplay/Characters/character01Atlas.atlas.json",
          R"({"sprites":[{"name":"head","x":0,"y":0,"w":4,"h":5,"pivot":[0.5,0]},
                          {"name":"body","x":4,"y":10,"w":6,"h":10}]})");
    Resources::SetRoots({source, generated});
  }

  // Makes the parent folders first, since opening a stream does not create them. The stream is a
  // temporary, closed at the end of its statement, so the whole text is in the file when this
  // returns.
  static void Write(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << text;
  }
  // The fatal assertion needs a function returning void and leaves only this helper: if saving
  // fails, the test is marked failed but the caller carries on.
  static void Picture(const std::string& path, int w, int h, Color c) {
    fs::create_directories(fs::path(path).parent_path());
    Texture t(w, h);
    t.Fill(c);
    ASSERT_TRUE(t.SavePNG(path));
  }

  // Constructed before SetUp runs, which needs its data folder for both roots.
  TestWorld world;
  std::string source, generated;
};

TEST_F(ResourcesTest, PathsMatchWithoutRegardToCaseAcrossBothRoots) {
  auto a = Resources::Load<TextAsset>("GamePlay/model/GAMEDATA");
  auto b = Resources::Load<TextAsset>("Gameplay/Model/GameData");
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b) << "one asset for both spellings";
  // The name follows the file's spelling, although the first request was written GAMEDATA.
  EXPECT_EQ(a->name, "GameData");
  auto star = Resources::Load<Sprite>("ui/icons/star");
  ASSERT_TRUE(star);
  EXPECT_EQ(star->rect(), Rect(0, 0, 8, 4));
  // The settings file gives the pivot as fractions of the picture: 0.25 * 8 = 2 and 1 * 4 = 4.
  EXPECT_EQ(star->pivot(), Vector2(2, 4)) << "pivot in pixels";
  EXPECT_EQ(star->border(), Vector4(1, 2, 3, 0));
  // This has to come before the GetPixel below, which decodes the picture and would make the check
  // fail.
  EXPECT_FALSE(star->texture()->HoldsPixels()) << "a picture is decoded when first drawn or read";
  EXPECT_TRUE(star->texture()->GetPixel(3, 2).Approximately(Color::Red()));
  // Asking for the picture itself gives the very texture the sprite uses, not a second copy of it.
  EXPECT_EQ(Resources::Load<Texture>("UI/Icons/STAR"), star->texture());
}

TEST_F(ResourcesTest, LoadAllIsInPathOrderIncludingSubfoldersAndOnlyOfTheType) {
  std::vector<std::string> names;
  for (auto& t : Resources::LoadAll<TextAsset>("lang")) names.push_back(t->name);
  // The names are bare file names, so "he" stands where its path extra/he sorts. A case-sensitive
  // order would put Fr first. de.json counts as a text, while pic.sprite.json is left out as a
  // sprite's settings.
  EXPECT_EQ(names, (std::vector<std::string>{"de", "en", "he", "Fr"}))
      << "keys compared in lower case: de, en, extra/he, fr";
  EXPECT_TRUE(Resources::LoadAll<AudioClip>("Lang").empty());
  std::vector<std::string> sprites;
  // An atlas path yields the sprites inside it, in the order its description lists them; by name,
  // body would come first.
  for (auto& s : Resources::LoadAll<Sprite>("Gameplay/Characters/character01Atlas")) sprites.push_back(s->name);
  EXPECT_EQ(sprites, (std::vector<std::string>{"head", "body"}));
}

TEST_F(ResourcesTest, AtlasSpritesCountRowsFromTheTopInTheFileAndFromTheBottomInTheSprite) {
  auto atlas = Resources::Load<SpriteAtlas>("gameplay/characters/Character01Atlas");
  ASSERT_TRUE(atlas);
  auto head = atlas->GetSprite("head");
  ASSERT_TRUE(head);
  // The flip is the picture's height minus y minus h: 20 - 0 - 5 = 15 for the head, and 20 - 10 -
  // 10 = 0 for the body further down.
  EXPECT_EQ(head->rect(), Rect(0, 15, 4, 5));
  EXPECT_EQ(head->pivot(), Vector2(2, 0));
  EXPECT_TRUE(head->texture()->GetPixel(static_cast<int>(head->rect().x), 19).Approximately(Color::Green()));
  EXPECT_EQ(atlas->GetSprite("body")->rect(), Rect(4, 0, 6, 10));
  // A .png ending on the sprite's name is ignored, and both spellings give the same sprite.
  EXPECT_EQ(atlas->GetSprite("head.png"), head);
  EXPECT_EQ(atlas->GetSprite("tail"), nullptr);
}

TEST_F(ResourcesTest, AnAtlasOnSeveralPagesOpensEachPictureOnlyWhenOneOfItsSpritesIsUsed) {
  Picture(generated + "/Gameplay/Faces/Faces_a.png", 4, 4, Color::Red());
  Picture(generated + "/Gameplay/Faces/Faces_b.png", 6, 2, Color::Green());
  Write(generated + "/Gameplay/Faces/Faces.atlas.json",
        R"({"sprites":[{"name":"a1","page":"Faces_a","x":0,"y":0,"w":2,"h":4},
                        {"name":"b1","page":"Faces_b","x":0,"y":0,"w":3,"h":2},
                        {"name":"b2","page":"Faces_b","x":3,"y":0,"w":3,"h":2},
                        {"name":"c1","page":"Faces_c","x":0,"y":0,"w":1,"h":1}]})");
  // Opened before the atlas is loaded, so the warning about the missing page is caught whether it
  // comes from the load or from a later GetSprite.
  LogCapture log;
  auto atlas = Resources::Load<SpriteAtlas>("Gameplay/Faces/Faces");
  ASSERT_TRUE(atlas);
  auto a1 = atlas->GetSprite("a1"), b1 = atlas->GetSprite("b1"), b2 = atlas->GetSprite("b2");
  ASSERT_TRUE(a1 && b1 && b2);
  EXPECT_EQ(b1->texture(), b2->texture()) << "sprites of one page share its picture";
  EXPECT_NE(a1->texture(), b1->texture());
  // Faces_b is 2 high, so the flip gives 2 - 0 - 2 = 0; using the 4-high Faces_a would give 2.
  EXPECT_EQ(b2->rect(), Rect(3, 0, 3, 2)) << "rows counted from the bottom of the sprite's own page";
  EXPECT_EQ(a1->rect(), Rect(0, 0, 2, 4));
  // This read decodes Faces_b only. Taking a1 from the atlas and asking for its rectangle and
  // texture has not decoded Faces_a, as the next line shows.
  EXPECT_TRUE(b2->texture()->GetPixel(4, 1).Approximately(Color::Green()));
  EXPECT_FALSE(a1->texture()->HoldsPixels()) << "a page none of whose sprites was used stays undecoded";
  EXPECT_EQ(atlas->GetSprite("c1"), nullptr) << "the sprites of a missing page are left out";
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no picture 'Faces_c'")) << log.Dump();
}

TEST_F(ResourcesTest, ConfigurationRecordsReadThroughJson) {
  auto t = Resources::Load<Tuning>("gameplay/model/gamedata");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->lives, 5);
  EXPECT_EQ(t->title, "salon");
  // "lives" holds a text where a number is expected. The whole record is refused instead of coming
  // back with the default, and the warning names the field.
  EXPECT_EQ(Resources::Load<Tuning>("Gameplay/Model/broken"), nullptr);
  EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "Gameplay/Model/broken could not be read: lives"));
}

TEST_F(ResourcesTest, MissingResourcesAreNullAWarningAndRecorded) {
  EXPECT_EQ(Resources::Load<Sprite>("UI/Icons/Moon"), nullptr);
  EXPECT_EQ(Resources::Load<AudioClip>("Sound/click"), nullptr);
  EXPECT_EQ(Resources::Load<GameObject>("bubble"), nullptr);
  // Star.png exists at this path, but a request has to match in type as well, so it counts as
  // missing.
  EXPECT_EQ(Resources::Load<TextAsset>("UI/Icons/Star"), nullptr) << "a picture is not a text";
  EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "Resource not found: UI/Icons/Moon (sprite)"));
  ASSERT_TRUE(Resources::Load<TextAsset>("Lang/en"));
  std::vector<std::string> missing;
  for (auto& r : Resources::MissingRequests()) missing.push_back(r.type + ":" + r.path);
  EXPECT_EQ(missing, (std::vector<std::string>{"Sprite:UI/Icons/Moon", "AudioClip:Sound/click", "GameObject:bubble",
                                               "TextAsset:UI/Icons/Star"}));
  // Four misses and the one successful load of Lang/en: found assets are recorded too, but only
  // under Requests.
  EXPECT_EQ(Resources::Requests().size(), 5u);
}

// The order of requests matters. Lang/it misses before its file exists and goes on missing
// afterwards; the first request for Lang/pt makes the loader look at the folders again, and that
// also brings in Lang/it. Asking for pt any earlier would hide the repeated miss.
TEST_F(ResourcesTest, FilesAddedAfterTheFirstLookUpAreFound) {
  EXPECT_EQ(Resources::Load<TextAsset>("Lang/it"), nullptr);
  Write(source + "/Lang/it.txt", "ciao");
  Write(source + "/Lang/pt.txt", "ola");
  EXPECT_EQ(Resources::Load<TextAsset>("Lang/it"), nullptr) << "a path that keeps missing does not rescan";
  ASSERT_TRUE(Resources::Load<TextAsset>("Lang/pt")) << "a new path does";
  auto it = Resources::Load<TextAsset>("Lang/it");
  ASSERT_TRUE(it);
  EXPECT_EQ(it->text, "ciao");
}

TEST_F(ResourcesTest, ReleaseLetsGoOnlyWhatNothingOutsideTheLoaderHolds) {
  std::vector<Color32> starPixels;
  std::weak_ptr<Texture> starTexture;
  std::weak_ptr<Sprite> starSprite;
  {
    auto star = Resources::Load<Sprite>("UI/Icons/Star");
    ASSERT_TRUE(star);
    // Kept as values, so the picture can be compared after its texture is gone.
    starPixels = star->texture()->GetPixels32();
    starTexture = star->texture();
    starSprite = star;
  }
  auto text = Resources::Load<TextAsset>("Lang/en");
  // The atlas pointer is a temporary here, so the test holds just the body sprite, and the atlas
  // only weakly below. Its survival therefore rests on the sprite.
  auto body = Resources::Load<SpriteAtlas>("Gameplay/Characters/character01Atlas")->GetSprite("body");
  std::weak_ptr<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>("Gameplay/Characters/character01Atlas");

  Resources::ReleaseUnused();
  EXPECT_TRUE(starSprite.expired()) << "nothing held the sprite";
  EXPECT_TRUE(starTexture.expired()) << "nor its texture";
  // The same pointer shows the text was never let go; a release and reload would have made a new
  // object.
  EXPECT_EQ(Resources::Load<TextAsset>("Lang/en"), text) << "a held asset stays the one loaded";
  ASSERT_FALSE(atlas.expired()) << "a held sprite keeps its atlas";
  EXPECT_EQ(Resources::Load<SpriteAtlas>("Gameplay/Characters/character01Atlas")->GetSprite("body"), body);

  auto again = Resources::Load<Sprite>("ui/icons/star");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->texture()->GetPixels32(), starPixels) << "read again from its file, the same picture";
  EXPECT_EQ(again->pivot(), Vector2(2, 4)) << "and the same settings";
  EXPECT_EQ(again->border(), Vector4(1, 2, 3, 0));
}

TEST_F(ResourcesTest, ASingleLoadLetsGoWhatOnlyTheScenesItReplacedUsed) {
  // Scene A shows the star and the atlas's head; scene B shows only the head, and an object kept
  // across loads holds the body.
  auto show = [](const char* name, std::shared_ptr<Sprite> sprite) {
    // The sprite is moved into the image, leaving no extra reference behind in the helper.
    GameObject::Create(name)->AddComponent<Image>()->sprite = std::move(sprite);
  };
  // Looks the atlas up anew at each use, so the test never holds it across a scene change.
  auto atlas = [] { return Resources::Load<SpriteAtlas>("Gameplay/Characters/character01Atlas"); };
  world.SetBuildList({{"A",
                       [&] {
                         show("Star", Resources::Load<Sprite>("UI/Icons/Star"));
                         show("Head", atlas()->GetSprite("head"));
                       }},
                      {"B", [&] { show("Head", atlas()->GetSprite("head")); }}});
  world.LoadFirstScene();
  world.Step();
  GameObject* kept = GameObject::Create("Kept");
  kept->AddComponent<Image>()->sprite = atlas()->GetSprite("body");
  KeepAcrossScenes(kept);
  // Weak, as are the raw pointer to the head and the pixel copies below: none of them keeps an
  // asset alive through the scene change under test.
  std::weak_ptr<Texture> star = world.Find("Star")->GetComponent<Image>()->sprite->texture();
  const std::vector<Color32> starPixels = star.lock()->GetPixels32();
  Sprite* head = world.Find("Head")->GetComponent<Image>()->sprite.get();
  auto texture = [&](const char* path) { return world.Find(path)->GetComponent<Image>()->sprite->texture(); };
  auto atlasPixels = texture("Head")->GetPixels32();

  SceneManager::LoadScene("B");
  // The load is requested above, and the results are looked at only after this step.
  world.Step();
  EXPECT_TRUE(star.expired()) << "only scene A showed the star";
  EXPECT_EQ(world.Find("Head")->GetComponent<Image>()->sprite.get(), head) << "the atlas both use stayed";
  EXPECT_EQ(world.Find("Kept")->GetComponent<Image>()->sprite, atlas()->GetSprite("body"));

  SceneManager::LoadScene("A");
  world.Step();
  ASSERT_NE(world.Find("Star"), nullptr);
  EXPECT_EQ(texture("Star")->GetPixels32(), starPixels) << "the star comes back identical";
  EXPECT_EQ(texture("Head")->GetPixels32(), atlasPixels);
}

// A folder linked into a root is read under the link's own name, as any folder of the root, and a
// root written with a closing slash names the same files.
TEST_F(ResourcesTest, LinkedFoldersAreFoundUnderTheLinksName) {
  // The file's real folder is outside both roots, so only the link can lead to it, under Linked
  // and not Shared. The roots are set again once the link exists, this time with the closing
  // slash.
  Write(world.DataDir() + "/elsewhere/Shared/Blue.txt", "blue");
  fs::create_directory_symlink(world.DataDir() + "/elsewhere/Shared", source + "/Linked");
  Resources::SetRoots({source + "/", generated});
  auto blue = Resources::Load<TextAsset>("Linked/Blue");
  ASSERT_TRUE(blue);
  EXPECT_EQ(blue->text, "blue");
  EXPECT_TRUE(Resources::Load<TextAsset>("Lang/Extra/he"));
}

TEST(ResourcesRootsTest, TheAppsRootsAreSearchedFromInstallAndAgainAfterARestart) {
  enginetest::TempFolder dir;
  enginetest::TempFolder::Write(dir.File("hello.txt"), "hi");
  TestWorld::Options options;
  // The options must be filled in before the world is built from them, as the roots are handed
  // over at install.
  options.app.resourceRoots = {dir.path.string()};
  TestWorld world(options);
  EXPECT_EQ(Resources::Roots(), options.app.resourceRoots);
  auto hello = Resources::Load<TextAsset>("hello");
  ASSERT_TRUE(hello);
  EXPECT_EQ(hello->text, "hi");
  // Emptied first, so that the roots found after the restart cannot simply be left over from
  // before it.
  Resources::SetRoots({});
  world.Restart();
  EXPECT_EQ(Resources::Roots(), options.app.resourceRoots) << "the install hands them over again";
  EXPECT_TRUE(Resources::Exists("hello"));
}

}  // namespace
}  // namespace engine
