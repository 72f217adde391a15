#include "Scripts/Gameplay/ThumbnailItem.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "StripFixture.h"
#include "Scripts/Gameplay/Pupils.h"

using namespace engine;

namespace {

const std::vector<std::string> kReleaseLines{">>>>>>>>Appear..........", ">>>>>>>>OnEndDrag.........."};

class ThumbnailItemTest : public StripFixture {
 protected:
  FixtureItem* TemplateItem() const { return itemTemplate->GetComponent<FixtureItem>(); }
  static int ItemsOut() { return static_cast<int>(FindObjectsOfType<FixtureItem>().size()); }
  // Pulls the thumbnail straight up and along to a point, and lets go there.
  void PullAndRelease(ThumbnailItem* thumbnail, Vector2 to) {
    const Vector2 at = CenterOf(thumbnail);
    BeginDrag(at, {0, 20});
    MoveTo(to);
    ReleaseAt(to);
  }
};

TEST_F(ThumbnailItemTest, APulledItemComesOutUnderTheSalonScreenAndFollowsTheFinger) {
  StartStrip(Options{.startIndex = 2});
  ThumbnailItem* thumbnail = items[1];
  const Vector2 at = CenterOf(thumbnail);
  SoundEventsPlayed();
  const int voices = Voices();
  BeginDrag(at, {4, 20});
  ItemUser* item = ThumbnailItem::itemUser.get();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->transform()->parent(), salon->screen.get());
  EXPECT_EQ(item->thumbnailItem.get(), thumbnail);
  EXPECT_EQ(Vector2(item->transform()->position()), at + Vector2(4, 20));
  EXPECT_EQ(item->transform()->position().z, 0);
  EXPECT_FALSE(thumbnail->image->enabled()) << "the thumbnail leaves its tile empty";
  EXPECT_TRUE(Pupils::Active) << "the eyes follow the finger";
  EXPECT_EQ(SoundEventsPlayed(), std::vector<std::string>{"Item Appear"});
  EXPECT_EQ(Voices() - voices, 2) << "the appear sound and the item's select sound";
  MoveTo({500, 1100});
  MoveTo({520, 1150});
  EXPECT_EQ(Vector2(item->transform()->position()), Vector2(520, 1150));
  EXPECT_EQ(FixtureItem::drags, 2);
}

// Every release of a pulled item: the thumbnail shows again, the item reacts and is gone, and an
// interstitial is asked for.
TEST_F(ThumbnailItemTest, EveryReleaseBringsTheThumbnailBackAndAsksForAnInterstitial) {
  StartStrip(Options{.startIndex = 2});
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    world.Logs().Clear();
    PullAndRelease(items[static_cast<size_t>(i)], {600, 1200});
    EXPECT_TRUE(items[static_cast<size_t>(i)]->image->enabled());
    EXPECT_EQ(items[static_cast<size_t>(i)]->Animator()->CurrentStateName(), "Appear");
    EXPECT_EQ(LogLinesAmong(kReleaseLines), kReleaseLines);
    EXPECT_EQ(FixtureItem::ends, i + 1);
    EXPECT_EQ(ThumbnailItem::itemUser.get(), nullptr) << "the item is gone";
    EXPECT_EQ(ItemsOut(), 0);
  }
  EXPECT_EQ(AdRequests(), (std::vector<std::string>(3, "Interstitial \"\"")));
}

// Only the items hide their thumbnail for good: the thumbnail never sets its flag back, neither
// when it appears nor when it is pulled again.
TEST_F(ThumbnailItemTest, AThumbnailLeftHiddenByItsItemStaysHiddenUntilItAppears) {
  StartStrip(Options{.startIndex = 2});
  ThumbnailItem* thumbnail = items[3];
  TemplateItem()->hideThumbnail = true;
  world.Logs().Clear();
  PullAndRelease(thumbnail, {540, 1200});
  EXPECT_FALSE(thumbnail->image->enabled());
  EXPECT_FALSE(thumbnail->needToAppearAfterRelease);
  EXPECT_EQ(LogLinesAmong(kReleaseLines), std::vector<std::string>{">>>>>>>>OnEndDrag.........."});
  EXPECT_EQ(AdRequests(), std::vector<std::string>{"Interstitial \"\""});

  thumbnail->Appear();  // as an item taken off does
  EXPECT_TRUE(thumbnail->image->enabled());
  world.Step();
  EXPECT_EQ(thumbnail->Animator()->CurrentStateName(), "Appear");
  EXPECT_FALSE(thumbnail->needToAppearAfterRelease);

  // The thumbnail itself never sets it again; the item's own first drag step does, so a pull
  // released without hiding it brings the thumbnail back.
  TemplateItem()->hideThumbnail = false;
  PullAndRelease(thumbnail, {540, 1200});
  EXPECT_TRUE(thumbnail->needToAppearAfterRelease);
  EXPECT_TRUE(thumbnail->image->enabled());
  EXPECT_EQ(ads->requests.size(), 2u);
}

TEST_F(ThumbnailItemTest, APullWhileAnItemIsStillOutDrivesThatItem) {
  StartStrip(Options{.startIndex = 2});
  TemplateItem()->stayAfterRelease = true;
  PullAndRelease(items[0], {300, 1200});
  ItemUser* item = ThumbnailItem::itemUser.get();
  ASSERT_NE(item, nullptr);
  world.Step();
  ASSERT_EQ(ThumbnailItem::itemUser.get(), item) << "still out";

  const Vector2 at = CenterOf(items[4]);
  BeginDrag(at, {0, 20});
  EXPECT_EQ(ItemsOut(), 1) << "no second item";
  EXPECT_EQ(ThumbnailItem::itemUser.get(), item);
  EXPECT_EQ(item->thumbnailItem.get(), items[0]) << "it stays the first thumbnail's item";
  EXPECT_EQ(Vector2(item->transform()->position()), at + Vector2(0, 20));
  EXPECT_FALSE(items[4]->image->enabled());
  ReleaseAt(at + Vector2(0, 20));
  EXPECT_EQ(FixtureItem::begins, 2);
}

// A locked thumbnail, pulled or tapped, only opens its unlock: in the salon it opens at once, on
// the home screen without a rewarded ad ready the toast says so. No item, no click, and the strip
// holds still.
TEST_F(ThumbnailItemTest, ALockedThumbnailOpensItsUnlockAndNothingElse) {
  for (int scene : {kSalon, kHome}) {
    SCOPED_TRACE(scene);
    StartStrip(Options{.buildIndex = scene, .startIndex = 3});
    ads = &AdManager::InstallTestSeam();
    std::vector<std::pair<std::string, int>> opened;
    const int token =
        PremiumItem::OnPremiumAction.Add([&](const std::string& key, int id) { opened.emplace_back(key, id); });
    const auto expected = scene == kSalon ? std::vector<std::pair<std::string, int>>{{"category", 3}}
                                          : std::vector<std::pair<std::string, int>>{};
    ThumbnailItem* locked = items[6];
    ASSERT_TRUE(locked->isLocked);
    const Vector2 at = CenterOf(locked);
    const float contentX = ContentX();
    SoundEventsPlayed();

    BeginDrag(at, {0, 20});
    EXPECT_EQ(opened, expected);
    EXPECT_EQ(ToastText(), scene == kHome ? "Reward not available. Please try again!" : "");
    MoveTo(at + Vector2(-300, 40));
    EXPECT_EQ(ContentX(), contentX) << "the strip holds still";
    ReleaseAt(at + Vector2(-300, 40));
    EXPECT_EQ(ItemsOut(), 0);
    EXPECT_TRUE(locked->image->enabled());
    EXPECT_TRUE(ads->requests.empty()) << "no interstitial after a locked pull";
    world.StepSeconds(3);
    EXPECT_EQ(strip.snap->CurrentIndex(), 3);

    opened.clear();
    world.Tap(CenterOf(items[9]));
    EXPECT_EQ(opened, expected);
    EXPECT_NE(items[9]->Animator()->CurrentStateName(), "Click");
    EXPECT_TRUE(SoundEventsPlayed().empty());
    EXPECT_EQ(FixtureItem::begins, 0);
    PremiumItem::OnPremiumAction.Remove(token);
  }
}

TEST_F(ThumbnailItemTest, ATapClicksTheThumbnailWithItsSound) {
  StartStrip(Options{.startIndex = 2});
  SoundEventsPlayed();
  world.Tap(CenterOf(items[2]));
  EXPECT_EQ(items[2]->Animator()->CurrentStateName(), "Click");
  EXPECT_EQ(SoundEventsPlayed(), std::vector<std::string>{"Click Item"});
  EXPECT_EQ(ItemsOut(), 0);
  EXPECT_TRUE(ads->requests.empty());
}

}  // namespace
