// The photo screen on its own: the rating asked once, the flash, the photo saved to the gallery
// and remembered for the album, and what happens when the gallery or the stored list fails.
#include "Scripts/Shell/Screens/SnapshotManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Base/Ads/Scripts/TAdManager.h"
#include "CommonBase/PlayerPrefsX.h"
#include "DromelSDK/GameConfig.h"
#include "Prefabs/ManagerTemplates.h"
#include "Prefabs/NetworkPopupTemplate.h"
#include "Scenes/PhotoParts.h"
#include "Scripts/Shell/Screens/ScreenLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Templates.h"
#include "engine/core/WallClock.h"
#include "engine/device/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/DromelSDK/SentEvents.h"
#include "game/GameWorld.h"
#include "platform/gallery/GalleryScript.h"
#include "platform/review/ReviewScript.h"
#include "platform/testing/StandInWorld.h"

using namespace engine;
using platform::gallery::GalleryScript;
using platform::review::ReviewAnswer;
using platform::review::ReviewErrorCode;
using platform::review::ReviewScript;
using Strings = std::vector<std::string>;

namespace {

// SetUp starts the wall clock at this moment, so the number in a photo's file name can be checked
// against a known range.
constexpr LocalDateTime kNow{2025, 3, 10, 9, 30, 0};
// kNow in 100 ns ticks since 0001-01-01 (1,741,599,000 s after 1970, 621,355,968,000,000,000
// ticks from the year 1 to 1970).
constexpr std::int64_t kNowTicks = 638'771'958'000'000'000;

// Corners 0 and 2 lie diagonally opposite, so half their sum is the middle, in the coordinates
// that Tap is given. A null object records a failure without ending the test, and the caller goes
// on with a default point.
Vector2 Center(GameObject* g) {
  EXPECT_NE(g, nullptr);
  if (!g) return {};
  auto corners = dynamic_cast<RectTransform*>(g->transform())->GetWorldCorners();
  return Vector2((corners[0] + corners[2]) * 0.5f);
}

// Tests store their preferences and set their failures first, then call Open, whose single step
// already makes the screen decide between panel and flash. Arrive or TakePhoto come after that,
// because both need the screen Open built.
class SnapshotManagerTest : public ::testing::Test {
 protected:
  // A 64th of a second is exact in binary, so adding up frame times brings in no rounding: one
  // second is 64 frames.
  static constexpr std::int64_t kStep = 15'625'000;  // 1/64 s

  platform::StandInWorld world{GameWorldOptions({.stepNs = kStep})};
  // Null until Open finds the screen. A test that restarts the world must call Open again before
  // using it.
  SnapshotManager* photo = nullptr;

  void SetUp() override {
    WallClock::SetStart(kNow);
    GalleryScript::SetPermission(platform::gallery::Permission::Granted);
  }
  // The flag is static and outlives the fixture, so a test that turns it on would otherwise change
  // the first frame of the tests after it.
  void TearDown() override { GameConfig::InReview = false; }

  // The photo screen after its first frame; the move into it has not ended.
  void Open() {
    // Registration comes before the scene because the scene's builder fetches a template by its
    // path.
    ManagerTemplates::Register();
    NetworkPopupTemplate::Register();
    world.StartWithScene("Photo", [] {
      Instantiate(Templates::Get("Prefabs/OneShotSound"));
      GameObject::Create("TAdManager")->AddComponent<TAdManager>();
      PhotoParts::BuildPhoto();
    });
    world.Step();
    photo = FindObjectOfType<SnapshotManager>();
    // A fatal assertion in a helper leaves only the helper; the calling test still runs on.
    ASSERT_NE(photo, nullptr);
  }
  // The end of the move, carrying a character; the buttons are in after 1.5 s.
  GameObject* Arrive() {
    GameObject* character = ui::CreateUIObject("Character");
    ui::CreateUIObject("Head", character->transform());
    // Raising the event by hand stands in for a real move between scenes, so the screen receives
    // the character just as if a move had ended.
    ScreenLoader::OnEndLoadingScreenCallback.Raise(character);
    return character;
  }
  void TapStar(int n) { world.Tap(Center(world.Find("Canvas/Content/PanelRate/Card/Star" + std::to_string(n)))); }
  void TakePhoto() {
    Arrive();
    // The buttons grow from zero scale and are full size by 1.5 s; an earlier tap could miss. The
    // tap only starts the photo, so callers step two more frames before looking at the save.
    world.StepSeconds(1.6);
    world.Tap(Center(photo->snapshotButton->gameObject()));
  }
  bool Flashing() const { return photo->whiteScreen->gameObject()->activeSelf(); }
  // Copies of the mark on the screen.
  int Marks() const {
    int n = 0;
    // The name must match whole, including the suffix of an instantiated copy, and only direct
    // children of the screen are counted.
    for (Transform* child : photo->screen->Children()) n += child->gameObject()->name == "VIcon(Clone)";
    return n;
  }
};

TEST_F(SnapshotManagerTest, TheFirstVisitStoresRateAtOnceAndTheFlashWaitsForAStar) {
  Open();
  EXPECT_EQ(Preferences::GetInt("rate", 0), 1) << "before any star";
  EXPECT_TRUE(photo->panelRate->activeSelf());
  // Two seconds without a tap show that the flash has no timeout of its own while the panel is
  // open.
  world.StepSeconds(2.0);
  EXPECT_FALSE(Flashing());

  TapStar(3);
  EXPECT_FALSE(photo->panelRate->activeSelf());
  EXPECT_TRUE(Flashing());
  world.StepSeconds(1.0);
  EXPECT_FALSE(Flashing()) << "the flash ends";
  // The hidden overlay is left at opaque white rather than at its faded colour.
  EXPECT_TRUE(photo->whiteScreen->color.Approximately(Color(1, 1, 1, 1), 1e-4f));
  EXPECT_EQ(SentEventLines("rate_game"), Strings{"rate_game rate=3"});
}

TEST_F(SnapshotManagerTest, LaterVisitsAndReviewBuildsFlashOnTheFirstFrameWithoutThePanel) {
  struct Case {
    const char* name;
    int storedRate;
    bool inReview;
  };
  // The second case stores 0, the value that would open the panel on an ordinary first visit, so
  // only the review flag can be keeping it closed.
  for (const Case& c : {Case{"a later visit", 1, false}, Case{"in review", 0, true}}) {
    SCOPED_TRACE(c.name);
    world.Restart();
    Preferences::DeleteAll();
    Preferences::SetInt("rate", c.storedRate);
    GameConfig::InReview = c.inReview;
    Open();
    EXPECT_TRUE(Flashing());
    EXPECT_FALSE(photo->panelRate->activeSelf());
    EXPECT_EQ(Preferences::GetInt("rate", 0), c.storedRate) << "review builds never mark the rating as asked";
    world.StepSeconds(2.0);
    EXPECT_FALSE(photo->panelRate->activeSelf());
  }
}

TEST_F(SnapshotManagerTest, OnlyFiveStarsOpenTheStoreReviewAndEveryRatingIsSent) {
  struct Case {
    int stars;
    int reviewRequests;
  };
  // Four and five stars lie on either side of the limit.
  for (const Case& c : {Case{4, 0}, Case{5, 1}}) {
    SCOPED_TRACE(c.stars);
    world.Restart();
    // The first pass leaves the rating stored as asked, which would keep the panel closed and
    // leave no star to tap in the second.
    Preferences::DeleteAll();
    Open();
    TapStar(c.stars);
    world.StepSeconds(1.0);
    EXPECT_EQ(SentEventLines("rate_game"), Strings{"rate_game rate=" + std::to_string(c.stars)});
    EXPECT_EQ(ReviewScript::RequestCalls(), c.reviewRequests);
    EXPECT_EQ(ReviewScript::LaunchCalls(), c.reviewRequests);
    EXPECT_EQ(world.Logs().Count("LaunchReviewFlow: True True NoError"), c.reviewRequests) << world.Logs().Dump();
  }
}

// The rating and the flash go on while the store takes its time, and a failed request only logs.
TEST_F(SnapshotManagerTest, TheRatingAndTheFlashDoNotWaitForTheReviewAndAFailedRequestIsLogged) {
  // The held answer has to be in place before the fifth star is tapped, since that tap sends the
  // request.
  ReviewScript::SetRequestAnswer(ReviewAnswer::Held());
  Open();
  TapStar(5);
  EXPECT_TRUE(Flashing());
  world.StepSeconds(1.0);
  EXPECT_EQ(SentEventLines("rate_game"), Strings{"rate_game rate=5"});
  // The result is the number of requests that were waiting, so it also proves that exactly one was
  // sent.
  EXPECT_EQ(ReviewScript::CompletePending(ReviewErrorCode::NoNetwork), 1);
  world.Step(2);
  EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "Handle error when loading review prompt"));
  EXPECT_EQ(ReviewScript::LaunchCalls(), 0);
}

TEST_F(SnapshotManagerTest, TheCarriedCharacterTakesItsPlaceInTheFrameWhichZoomsInBeforeTheButtons) {
  Preferences::SetInt("rate", 1);
  Open();
  GameObject* frame = photo->frame.get();
  // Read before the character arrives, because the zoom then changes the scale.
  const Vector3 frameScale = frame->transform()->localScale();
  GameObject* character = Arrive();
  EXPECT_EQ(character->transform()->parent(), frame->transform());
  EXPECT_EQ(character->transform()->GetSiblingIndex(), 1) << "between the backdrop and the border";
  auto* rt = dynamic_cast<RectTransform*>(character->transform());
  EXPECT_EQ(rt->anchoredPosition(), Vector2(0, 545));
  EXPECT_EQ(rt->localScale(), Vector3(1, 1, 1));

  GameObject* snapshotGroup = photo->snapshotButton->transform()->parent()->gameObject();
  GameObject* playAgainGroup = photo->playAginButton->transform()->parent()->gameObject();
  world.Step();
  // One frame of the zoom has already run, so the limit is four times rather than the full five.
  EXPECT_GT(frame->transform()->localScale().x, frameScale.x * 4) << "it starts from five times its size";
  // With the single step before it this makes about 0.47 s, just short of the half second.
  world.StepSeconds(0.45);
  EXPECT_EQ(snapshotGroup->transform()->localScale().x, 0) << "the buttons wait half a second";
  // The total is now about 1.57 s, past the end of both the zoom and the buttons' growth.
  world.StepSeconds(1.1);
  EXPECT_NEAR(frame->transform()->localScale().x, frameScale.x, 1e-4);
  EXPECT_NEAR(snapshotGroup->transform()->localScale().x, 1, 1e-4);
  EXPECT_NEAR(playAgainGroup->transform()->localScale().y, 1, 1e-4);
}

TEST_F(SnapshotManagerTest, APhotoIsAScreenPngInTheGameAlbumNamedByLocalTicksAndRemembered) {
  Preferences::SetInt("rate", 1);
  Open();
  TakePhoto();
  EXPECT_FALSE(photo->snapshotButton->gameObject()->activeSelf());
  EXPECT_FALSE(photo->playAginButton->gameObject()->activeSelf());
  world.Step(2);
  ASSERT_EQ(GalleryScript::Saves().size(), 1u);
  const auto& save = GalleryScript::Saves()[0];
  EXPECT_TRUE(save.Success);
  EXPECT_EQ(save.Album, "Makeover Salon");
  // The conversion takes the leading digits and ignores what follows them; a name that starts with
  // no number throws and fails the test.
  const std::int64_t ticks = std::stoll(save.FileName);
  EXPECT_GE(ticks, kNowTicks);
  // A second has 10,000,000 ticks, so a minute is 600,000,000.
  EXPECT_LT(ticks, kNowTicks + 60'0000000LL) << "within the minute the test runs in";
  auto picture = Texture::LoadPNG(save.Path);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width(), 1080);
  EXPECT_EQ(picture->height(), 1920);

  EXPECT_EQ(PlayerPrefsX::GetStringArray("album_path"), Strings{save.Path});
  for (const std::string& line : {std::string("Begin save image........"), "Path:" + save.Path,
                                  "Path save:" + save.Path, std::string("End save image:1")})
    EXPECT_EQ(world.Logs().Count(line), 1) << line;
  EXPECT_TRUE(Flashing());
  EXPECT_EQ(Marks(), 1);
  world.StepSeconds(3.0);
  EXPECT_EQ(Marks(), 0) << "the mark goes after 3 s";

  // The two buttons stay away for the visit; the home button does not.
  world.StepSeconds(5.0);
  EXPECT_FALSE(Flashing());
  // The group is shrunk to nothing across and down, while its depth scale stays 1.
  EXPECT_EQ(photo->snapshotButton->transform()->parent()->localScale(), Vector3(0, 0, 1));
  EXPECT_FALSE(photo->playAginButton->gameObject()->activeSelf());
  EXPECT_TRUE(world.Find("Canvas/Content/HomeButton")->activeInHierarchy());
}

// A failed save shows the flash and plays the shutter but earns no mark and stores nothing.
TEST_F(SnapshotManagerTest, AFailedSaveFlashesButShowsNoMarkAndRemembersNothing) {
  GalleryScript::SetSaveFailure(true);
  Preferences::SetInt("rate", 1);
  Open();
  TakePhoto();
  world.Step(2);
  EXPECT_TRUE(Flashing());
  EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, SnapshotManager::kGalleryFailure)) << world.Logs().Dump();
  // Sixty frames are about 0.94 s. Looking at each one also catches a mark that appears only
  // briefly.
  for (int i = 0; i < 60; ++i) {
    world.Step();
    ASSERT_EQ(Marks(), 0) << "frame " << i;
  }
  // The key itself must be missing; an empty stored list would fail here.
  EXPECT_FALSE(Preferences::HasKey("album_path"));
  EXPECT_EQ(world.Logs().CountContaining("Path:"), 0);
}

// A stored list that cannot be read is kept as it is rather than replaced by a list of one.
TEST_F(SnapshotManagerTest, AnUnreadableAlbumListIsKeptAndThePhotoStaysInTheGallery) {
  const std::string damaged = "AwIC|a";  // two texts announced, one character stored
  // Written as a raw string, because the array helper would only store a well-formed list.
  Preferences::SetString("album_path", damaged);
  Preferences::SetInt("rate", 1);
  Open();
  TakePhoto();
  world.Step(2);
  ASSERT_EQ(GalleryScript::Saves().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(GalleryScript::Saves()[0].Path));
  // Comparing the raw text shows any rewrite, even one that would read back as a valid list.
  EXPECT_EQ(Preferences::GetString("album_path"), damaged);
  EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "album_path is unreadable and kept as it is"));
  EXPECT_EQ(Marks(), 1) << "the photo is saved";
}

}  // namespace
