#include <gtest/gtest.h>

#include "Scripts/Shell/Windows/MoreGames.h"
#include "Scripts/Shell/Windows/ScrollingWindow.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Shell/Promotion/PromotionFixture.h"

using namespace engine;

namespace {

class MoreGamesTest : public PromotionFixture {
 protected:
  void StartWithList(const std::string& list) {
    server.Answer(R"({"Games": {"list": )" + list + "}}");
    Start(server.Url());
    FinishDownloads();
  }
  static RectTransform* RectOf(Component* c) { return dynamic_cast<RectTransform*>(c->transform()); }
};

TEST_F(MoreGamesTest, BannersStandOneBelowTheOtherUnderTheHeader) {
  StartWithList("[3, 5, 9]");
  GameObject* page = OpenMoreGames();
  ASSERT_NE(page, nullptr);
  std::vector<WideBanner*> banners = BannersOf(page);
  ASSERT_EQ(banners.size(), 3u);
  EXPECT_EQ(MoreGames::bannerCount, 3);
  // On the 1080-wide screen a banner is 1000 wide, so 361 high.
  const float h = 361;
  const float expected[] = {-480 - 0.5f * h - 30, -480 - 1.5f * h - 60, -480 - 2.5f * h - 90};
  for (size_t i = 0; i < banners.size(); ++i) {
    SCOPED_TRACE(i);
    RectTransform* rect = RectOf(banners[i]);
    EXPECT_FLOAT_EQ(rect->rect().width, 1000);
    EXPECT_NEAR(rect->rect().height, h, 1e-3);
    EXPECT_NEAR(rect->anchoredPosition().y, expected[i], 1e-3);
    EXPECT_EQ(rect->anchoredPosition().x, 0);
    EXPECT_EQ(banners[i]->bannerIndex, static_cast<int>(i));
  }
  // Each shows its own game, as the table has it.
  EXPECT_EQ(banners[1]->gameTitle->text, "Cupcake Bakery");
  EXPECT_EQ(banners[1]->ribbonText->text, "New");
  EXPECT_EQ(banners[1]->androidStoreId, "com.dromel.cupcakebakery");
  EXPECT_EQ(banners[2]->ribbonText->text, "Free");
  EXPECT_TRUE(banners[2]->bannerImage->sprite);
  // Three banners fit the page: the content keeps the viewport's height.
  world.Step();
  EXPECT_NEAR(ContentOf(page)->rect().height, 1880, 1e-3);
}

TEST_F(MoreGamesTest, TheContentGrowsToHoldEveryBanner) {
  StartWithList("[3, 5, 9, 11, 13]");
  GameObject* page = OpenMoreGames();
  world.Step();
  // The header, five banners with their spaces, and a margin below.
  EXPECT_NEAR(ContentOf(page)->rect().height, 480 + 150 + 5 * (361 + 30), 1e-3);
}

TEST_F(MoreGamesTest, APageOpenedBeforeTheFirstUpdateEndedShowsNoBanners) {
  server.Hold();
  server.Answer(R"({"Games": {"list": [3, 5, 9]}})");
  Start(server.Url());
  GameObject* early = OpenMoreGames();
  ASSERT_NE(early, nullptr);
  EXPECT_TRUE(BannersOf(early).empty());
  EXPECT_EQ(MoreGames::bannerCount, 0);
  server.Release();
  FinishDownloads();
  EXPECT_EQ(Promotion()->ActivePromoGames()->size(), 3u);
  EXPECT_TRUE(BannersOf(early).empty()) << "an open page keeps what it built";

  early->GetComponent<MoreGames>()->CloseWindow();
  world.Step();
  EXPECT_EQ(BannersOf(OpenMoreGames()).size(), 3u);
}

// Both scrolling pages pin a copy of their header once scrolled 228 units; its close button
// scrolls the page back to the top and closes it at once.
TEST_F(MoreGamesTest, ScrollingPagesPinTheirHeaderFrom228) {
  StartWithList("[3, 5, 9, 11, 13]");
  for (const char* name : {"ForParents", "MoreGames"}) {
    SCOPED_TRACE(name);
    manager->OpenWindow(name);
    world.Step(2);
    GameObject* page = ChildOfManager(name);
    ASSERT_NE(page, nullptr);
    auto* window = page->GetComponent<ScrollingWindow>();
    RectTransform* content = ContentOf(page);

    content->SetAnchoredPosition({0, 227.9f});
    world.Step();  // the scroll view tells the window in its late update
    EXPECT_FALSE(window->headerPopUpClone);
    content->SetAnchoredPosition({0, 228});
    world.Step();
    Ref<GameObject> pinned = window->headerPopUpClone;
    ASSERT_TRUE(pinned);
    EXPECT_EQ(pinned->transform()->parent(), content->parent());
    EXPECT_TRUE(pinned->activeInHierarchy());
    content->SetAnchoredPosition({0, 227.9f});
    world.Step();
    EXPECT_FALSE(pinned) << "removed below 228";

    content->SetAnchoredPosition({0, 300});
    world.Step();
    ASSERT_TRUE(window->headerPopUpClone);
    Button* close = window->headerPopUpClone->transform()->GetChild(1)->gameObject()->GetComponent<Button>();
    ASSERT_NE(close, nullptr);
    close->onClick.Invoke();
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3) << "back at the top";
    EXPECT_EQ(ChildOfManager(name), nullptr) << "closed at once";
    world.Step();
  }
}

}  // namespace
