/*
 * Saves pictures into albums, loads them back and asks for gallery permission, all against a
 * temporary data folder. The Save helper wraps the callback interface: it starts the save, checks
 * that no answer came inside the call, settles and returns what the callback reported.
 * GalleryScript or the device profile decides permission and failures, and the tests compare the
 * answers with the files on disk and with the warnings logged.
 */
#include "platform/gallery/NativeGallery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/ads/StandInTest.h"
#include "platform/gallery/GalleryScript.h"

using namespace platform::gallery;
namespace fs = std::filesystem;

class NativeGalleryTest : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    folder = TempFolder();
    // Saved pictures land under this temporary folder, so the tests can inspect the disk without
    // touching real data.
    UseDataFolder(folder);
  }
  struct Saved {
    bool answered = false;
    bool success = false;
    std::string path;
  };
  static Saved Save(const engine::Texture& texture, const std::string& album, const std::string& name) {
    // The callback writes into this local by reference, so the Settle below has to run it before
    // the function returns.
    Saved s;
    NativeGallery::SaveImageToGallery(texture, album, name, [&s](bool ok, const std::string& path) {
      s.answered = true;
      s.success = ok;
      s.path = path;
    });
    EXPECT_FALSE(s.answered) << "answered inside the call";
    Settle();
    return s;
  }
  std::string folder;
};

TEST_F(NativeGalleryTest, SaveWritesAPngAtTheAnsweredPathAndLoadsItBack) {
  // One blue corner on a red picture of unequal sides makes a flip or a swap of width and height
  // show up in the pixel checks.
  engine::Texture photo(4, 3);
  photo.Fill(engine::Color(1, 0, 0, 1));
  photo.SetPixel(0, 0, engine::Color(0, 0, 1, 1));
  auto first = Save(photo, "Hair Salon", "638400000000000000");
  ASSERT_TRUE(first.success);
  // The name was given without an extension, and the saved file gets ".png".
  EXPECT_EQ(fs::path(first.path), fs::path(folder) / "gallery" / "Hair Salon" / "638400000000000000.png");
  // The same name again keeps the first picture.
  auto second = Save(photo, "Hair Salon", "638400000000000000.png");
  ASSERT_TRUE(second.success);
  EXPECT_NE(second.path, first.path);
  EXPECT_TRUE(fs::exists(first.path));

  auto loaded = NativeGallery::LoadImageAtPath(first.path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->width(), 4);
  EXPECT_EQ(loaded->height(), 3);
  EXPECT_EQ(loaded->GetPixel32(0, 0), photo.GetPixel32(0, 0));
  EXPECT_EQ(loaded->GetPixel32(3, 2), photo.GetPixel32(3, 2));
}

TEST_F(NativeGalleryTest, NamesThatWouldLeaveTheAlbumAreRefused) {
  engine::Texture photo(2, 2);
  struct Case {
    std::string album;
    std::string name;
  };
  // The rows put ".." in the album, in the name and inside a longer path, leave either part empty,
  // and use both kinds of slash. "a/b" would stay below the album, yet a separator in the name is
  // refused too.
  std::vector<Case> cases = {{"..", "photo"}, {"Salon", "../escape"}, {"Salon/../..", "photo"}, {"Salon", ".."},
                             {"", "photo"},   {"Salon", ""},          {"Sa\\lon", "photo"},     {"Salon", "a/b"}};
  engine::LogCapture logs;
  for (auto& c : cases) {
    SCOPED_TRACE(c.album + " | " + c.name);
    auto s = Save(photo, c.album, c.name);
    EXPECT_TRUE(s.answered);
    EXPECT_FALSE(s.success);
    EXPECT_EQ(s.path, "");
  }
  // The capture spans the whole loop, so eight refused saves must give eight warnings in total.
  EXPECT_EQ(logs.Count(engine::LogLevel::Warning), static_cast<int>(cases.size()));
  // Nothing was written anywhere under the data folder.
  for (auto& entry : fs::recursive_directory_iterator(folder)) EXPECT_TRUE(entry.is_directory()) << entry.path();
}

TEST_F(NativeGalleryTest, PermissionRequestsAnswerFromTheScriptOrProfile) {
  struct Case {
    const char* name;
    std::function<void()> script;
    Permission before;
    Permission answer;
    int prompts;
  };
  // A prompt appears just in the ShouldAsk state. With no requestAnswer in the profile the user
  // grants, and a permission already granted or denied is answered without asking, so its count
  // stays 0.
  std::vector<Case> cases = {
      {"granted by default", [] {}, Permission::Granted, Permission::Granted, 0},
      {"should ask, user grants",
       [] {
         platform::DeviceProfile::Set({{"gallery", {{"permission", "shouldAsk"}}}});
       },
       Permission::ShouldAsk, Permission::Granted, 1},
      {"should ask, user denies",
       [] {
         platform::DeviceProfile::Set({{"gallery", {{"permission", "shouldAsk"}, {"requestAnswer", "denied"}}}});
       },
       Permission::ShouldAsk, Permission::Denied, 1},
      {"denied for good", [] { GalleryScript::SetPermission(Permission::Denied); }, Permission::Denied,
       Permission::Denied, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Statics::ResetAll();
    c.script();
    // Checking must not prompt by itself: the count read below has to come from the request alone.
    EXPECT_EQ(NativeGallery::CheckPermission(PermissionType::Write), c.before);
    EXPECT_EQ(NativeGallery::RequestPermission(PermissionType::Write), c.answer);
    EXPECT_EQ(NativeGallery::CheckPermission(PermissionType::Write), c.answer) << "the answer is kept";
    EXPECT_EQ(GalleryScript::PromptsShown(), c.prompts);
    EXPECT_EQ(static_cast<int>(Face().Notices().size()), c.prompts);
  }
}

TEST_F(NativeGalleryTest, DeniedOrFailingSavesAnswerFalse) {
  engine::Texture photo(2, 2);
  GalleryScript::SetPermission(Permission::Denied);
  EXPECT_FALSE(Save(photo, "Salon", "a").success);
  GalleryScript::SetPermission(Permission::Granted);
  // Permission is granted again first, so that the false answer below comes from the failing save
  // and not from the denial.
  GalleryScript::SetSaveFailure(true);
  EXPECT_FALSE(Save(photo, "Salon", "b").success);
  // The denied save and the failed one are both recorded, though neither succeeded.
  EXPECT_EQ(GalleryScript::Saves().size(), 2u);
  EXPECT_FALSE(fs::exists(fs::path(folder) / "gallery" / "Salon" / "b.png"));
}

TEST_F(NativeGalleryTest, LoadingABadFileAnswersNull) {
  engine::LogCapture logs;
  std::string bad = (fs::path(folder) / "not-a-picture.png").string();
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // load reads them.
  std::ofstream(bad) << "not a png";
  EXPECT_EQ(NativeGallery::LoadImageAtPath(bad), nullptr);
  EXPECT_EQ(NativeGallery::LoadImageAtPath((fs::path(folder) / "gone.png").string()), nullptr);
  EXPECT_EQ(NativeGallery::LoadImageAtPath(""), nullptr);
  // The undecodable file, the missing file and the empty path log one warning apiece.
  EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 3);
}
