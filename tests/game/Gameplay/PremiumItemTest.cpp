#include "Scripts/Gameplay/PremiumItem.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "StripFixture.h"
#include "engine/device/Preferences.h"

using namespace engine;

namespace {

using Opened = std::vector<std::pair<std::string, int>>;
const std::vector<std::string> kRewardLines{"unlock ads.........", "onRewarded", "Calling onRewarded................"};
const std::vector<std::string> kAllLines{"open without reward.........", "unlock ads.........", "onRewarded",
                                         "Calling onRewarded................"};

class PremiumItemTest : public StripFixture {
 protected:
  Opened opened;
  void SetUp() override {
    StripFixture::SetUp();
    Listen();
  }
  void Listen() {
    PremiumItem::OnPremiumAction.Add([this](const std::string& key, int id) { opened.emplace_back(key, id); });
  }
  // The locks of the fixture: two thumbnails with the key "category" and the id 3, a tool with
  // the id 1.
  PremiumItem* LockA() const { return items[6]->premiumItem.get(); }
  PremiumItem* LockB() const { return items[9]->premiumItem.get(); }
  PremiumItem* ToolLock() const { return lockedTool->premiumItem.get(); }
  static bool MarkShown(const PremiumItem* lock) { return lock->indicator->activeSelf(); }
  static bool Stored(const std::string& key) { return Preferences::HasKey(key); }
  void ReadyRewarded() { ads->ready = {AdUnitConfig::AdType::Rewarded}; }
};

TEST_F(PremiumItemTest, TheUnlockKeyJoinsTheItemsKeyAndId) {
  StartStrip();
  EXPECT_EQ(LockA()->key, "unlock_category_3");
  EXPECT_EQ(ToolLock()->key, "unlock_category_1");
  EXPECT_EQ(PremiumItem::UnlockKey("hat", 12), "unlock_hat_12");
}

// Only the home screen sells items for a rewarded ad: anywhere else they show no mark and open at
// once, with an ad ready or not, storing nothing.
TEST_F(PremiumItemTest, OutsideTheHomeScreenAnItemOpensAtOnceAndShowsNoMark) {
  for (int scene : {2, kSalon}) {
    SCOPED_TRACE(scene);
    StartStrip(Options{.buildIndex = scene});
    ads = &AdManager::InstallTestSeam();
    ReadyRewarded();
    opened.clear();
    for (PremiumItem* lock : {LockA(), LockB(), ToolLock()}) EXPECT_FALSE(MarkShown(lock)) << lock->name();
    LockA()->OnClick();
    EXPECT_EQ(opened, (Opened{{"category", 3}}));
    world.Step();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(ads->requests.empty());
    EXPECT_FALSE(Stored("unlock_category_3"));
    EXPECT_TRUE(LockA()->transitionAction.has_value());
  }
}

TEST_F(PremiumItemTest, OnTheHomeScreenARewardedAdOpensTheItemAndKeepsItOpenForGood) {
  StartStrip(Options{.buildIndex = kHome, .startIndex = 3});
  ReadyRewarded();
  for (PremiumItem* lock : {LockA(), LockB(), ToolLock()}) EXPECT_TRUE(MarkShown(lock)) << lock->name();
  world.Logs().Clear();

  LockA()->OnClick();
  EXPECT_EQ(AdRequests(), std::vector<std::string>{"Rewarded \"premium\""});
  EXPECT_TRUE(opened.empty()) << "not before the reward";
  EXPECT_FALSE(Stored("unlock_category_3"));
  world.Step();  // the reward
  EXPECT_EQ(opened, (Opened{{"category", 3}}));
  EXPECT_EQ(Preferences::GetInt("unlock_category_3", 0), 1);
  EXPECT_EQ(LogLinesAmong(kAllLines), kRewardLines);
  EXPECT_TRUE(MarkShown(LockA())) << "the mark stays until the scene is made again";
  world.Step(10);
  EXPECT_EQ(opened.size(), 1u);

  // Later clicks, of this item and of another with the same key and id, open without an ad.
  world.Logs().Clear();
  LockA()->OnClick();
  LockB()->OnClick();
  EXPECT_EQ(opened, (Opened{{"category", 3}, {"category", 3}, {"category", 3}}));
  EXPECT_EQ(world.Logs().Count("open without reward........."), 2);
  EXPECT_EQ(ads->requests.size(), 1u);
  EXPECT_FALSE(Stored("unlock_category_1")) << "another id stays locked";

  // Kept across a restart: both marks hidden from the first frame, the tool's still shown.
  world.Restart();
  ads = &AdManager::InstallTestSeam();
  Listen();
  opened.clear();
  StartStrip(Options{.buildIndex = kHome, .startIndex = 3});
  EXPECT_FALSE(MarkShown(LockA()));
  EXPECT_FALSE(MarkShown(LockB()));
  EXPECT_TRUE(MarkShown(ToolLock()));
  LockB()->OnClick();
  EXPECT_EQ(opened, (Opened{{"category", 3}}));
  EXPECT_TRUE(ads->requests.empty());
}

// No reward, nothing changes: without an ad ready the toast says so and none is asked for; an ad
// closed before its reward stores nothing.
TEST_F(PremiumItemTest, WithoutARewardNothingIsStoredAndTheItemStaysShut) {
  struct Case {
    const char* name;
    bool ready, pays;
    std::vector<std::string> requests;
    const char* toast;
  };
  const Case cases[] = {
      {"no ad ready", false, true, {}, "Reward not available. Please try again!"},
      {"closed without reward", true, false, {"Rewarded \"premium\""}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartStrip(Options{.buildIndex = kHome});
    ads = &AdManager::InstallTestSeam();
    if (c.ready) ReadyRewarded();
    ads->paysReward = c.pays;
    WindowManager::instance->notification->SetActive(false);  // the last case's toast
    world.Logs().Clear();
    LockA()->OnClick();
    world.Step(5);
    EXPECT_EQ(AdRequests(), c.requests);
    EXPECT_EQ(ToastText(), c.toast);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(Stored("unlock_category_3"));
    EXPECT_TRUE(LogLinesAmong(kAllLines).empty());
    EXPECT_TRUE(MarkShown(LockA()));
  }
}

// A click before the item's first frame finds no action to run: it opens nothing, while its log
// line, its ad, its stored unlock and its toast are as for any click.
TEST_F(PremiumItemTest, AClickBeforeTheFirstFrameOpensNothingAndKeepsTheRest) {
  StartStrip(Options{.buildIndex = kHome});
  auto newItem = [&](int id) {
    GameObject* go = GameObject::Create("Late" + std::to_string(id));
    go->SetActive(false);
    auto* lock = go->AddComponent<PremiumItem>();
    lock->itemKey = "category";
    lock->itemID = id;
    go->SetActive(true);
    EXPECT_FALSE(lock->transitionAction.has_value());
    return lock;
  };

  // Unlocked before: the line, and nothing opens.
  Preferences::SetInt("unlock_category_7", 1);
  newItem(7)->OnClick();
  EXPECT_EQ(world.Logs().Count("open without reward........."), 1);
  // No ad ready: the toast.
  newItem(8)->OnClick();
  EXPECT_EQ(ToastText(), "Reward not available. Please try again!");
  // An ad ready: the ad; its reward, before the item's first frame, stores the unlock only.
  ReadyRewarded();
  PremiumItem* late = newItem(9);
  late->OnClick();
  EXPECT_EQ(AdRequests(), std::vector<std::string>{"Rewarded \"premium\""});
  world.Step();
  EXPECT_EQ(Preferences::GetInt("unlock_category_9", 0), 1);
  EXPECT_EQ(world.Logs().Count("unlock ads........."), 1);
  EXPECT_EQ(world.Logs().Count("onRewarded"), 0);
  EXPECT_TRUE(opened.empty());
  // From its first frame on it opens.
  ASSERT_TRUE(late->transitionAction.has_value());
  late->OnClick();
  EXPECT_EQ(opened, (Opened{{"category", 9}}));

  // Away from the home screen a click before the first frame does nothing at all.
  StartStrip(Options{.buildIndex = kSalon});
  ads = &AdManager::InstallTestSeam();
  newItem(10)->OnClick();
  world.Step(3);
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_FALSE(Stored("unlock_category_10"));
}

// The reward may come after its item is gone: the unlock is kept, nothing opens.
TEST_F(PremiumItemTest, ARewardForAnItemGoneMeanwhileIsStillKept) {
  StartStrip(Options{.buildIndex = kHome});
  ReadyRewarded();
  ads->paysReward = false;
  LockA()->OnClick();
  ASSERT_EQ(ads->requests.size(), 1u);
  Destroy(items[6]->gameObject());
  world.Step();
  ads->requests[0].onRewarded();
  EXPECT_EQ(Preferences::GetInt("unlock_category_3", 0), 1);
  EXPECT_TRUE(opened.empty());
  LockB()->OnClick();
  EXPECT_EQ(opened, (Opened{{"category", 3}}));
}

TEST_F(PremiumItemTest, OpeningWithNobodyListeningOnlySaysSo) {
  StartStrip();
  PremiumItem::OnPremiumAction.Clear();  // the salon listens from its start
  world.Logs().Clear();
  LockA()->OnClick();
  EXPECT_EQ(world.Logs().Count("onRewarded"), 1);
  EXPECT_EQ(world.Logs().Count("Calling onRewarded................"), 0);
}

// The strip leaves an item of no lock kind alone, but the item itself, clicked on the home
// screen, still asks for its ad.
TEST_F(PremiumItemTest, AnItemOfNoLockKindStillAsksForItsAdWhenClicked) {
  StartStrip(Options{.buildIndex = kHome, .startIndex = 3});
  ThumbnailItem* plain = items[11];
  ASSERT_NE(plain->premiumItem.get(), nullptr);
  EXPECT_FALSE(plain->isLocked);
  EXPECT_FALSE(MarkShown(plain->premiumItem.get())) << "the scene shows no mark on it";
  ReadyRewarded();
  world.Tap(CenterOf(plain));
  EXPECT_EQ(plain->Animator()->CurrentStateName(), "Click") << "a plain thumbnail's tap";
  EXPECT_TRUE(ads->requests.empty());
  plain->premiumItem->OnClick();
  EXPECT_EQ(AdRequests(), std::vector<std::string>{"Rewarded \"premium\""});
}

}  // namespace
