#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PromotionFixture.h"
#include "engine/core/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class WideBannerTest : public PromotionFixture {
 protected:
  // The page's banners for the games the build's table shows.
  std::vector<WideBanner*> OpenTableGames() {
    Start();
    return BannersOf(OpenMoreGames());
  }
  static std::vector<std::string> Opened() {
    const auto& opened = Application::OpenedURLs();
    return {opened.begin(), opened.end()};
  }
  static std::vector<std::string> Started() {
    const auto& started = platform::AndroidScript::StartedActivities();
    return {started.begin(), started.end()};
  }
};

TEST_F(WideBannerTest, AnInstalledGameOffersPlayAndStartsWithoutTheGate) {
  InstallOnPhone({"com.dromel.dinopuzzle"});
  std::vector<WideBanner*> banners = OpenTableGames();
  ASSERT_EQ(banners.size(), 4u);
  WideBanner* dino = banners[2];
  ASSERT_EQ(dino->androidStoreId, "com.dromel.dinopuzzle");
  EXPECT_EQ(dino->btnGetFreeImage->sprite, dino->btnGetFreeSprites[1]);
  EXPECT_EQ(dino->btnGetFreeText->text, "Play now");
  EXPECT_EQ(banners[0]->btnGetFreeImage->sprite, banners[0]->btnGetFreeSprites[0]);
  EXPECT_EQ(banners[0]->btnGetFreeText->text, "Get it free");

  TapButtonOf(dino);
  EXPECT_THAT(Started(), ElementsAre("package=com.dromel.dinopuzzle"));
  EXPECT_FALSE(StepUntilGateShown(10));
  EXPECT_THAT(Opened(), IsEmpty());
}

TEST_F(WideBannerTest, AMissingGameIsOfferedInTheStoreBehindTheGate) {
  std::vector<WideBanner*> banners = OpenTableGames();
  TapButtonOf(banners[0]);
  AnswerGate(false);
  EXPECT_THAT(Opened(), IsEmpty()) << "a wrong answer opens nothing";
  TapButtonOf(banners[0]);
  AnswerGate(true);
  EXPECT_THAT(Opened(), ElementsAre("market://details?id=com.dromel.petvet"));
  EXPECT_THAT(Started(), IsEmpty());
}

// An installed game that does not start goes the store's way, behind the gate too.
TEST_F(WideBannerTest, AGameThatDoesNotStartIsOfferedInTheStore) {
  for (const char* failing : {"getLaunchIntentForPackage", "startActivity"}) {
    SCOPED_TRACE(failing);
    InstallOnPhone({"com.dromel.dinopuzzle"});
    platform::AndroidScript::ThrowOn(failing, "android.content.ActivityNotFoundException: gone");
    WideBanner* dino = OpenTableGames()[2];
    TapButtonOf(dino);
    EXPECT_TRUE(world.Logs().Contains("Starting com.dromel.dinopuzzle failed"));
    AnswerGate(true);
    EXPECT_THAT(Opened(), ElementsAre("market://details?id=com.dromel.dinopuzzle"));
    EXPECT_THAT(Started(), IsEmpty());
    world.Restart();
  }
}

// The list is replaced on every resume while an open page keeps its banners: each banner acts
// for its own game, also once the list no longer holds it.
TEST_F(WideBannerTest, AfterAResumeBringsAShorterListEachBannerStillActsForItsOwnGame) {
  InstallOnPhone({"com.dromel.dinopuzzle"});
  server.Answer(R"({"Games": {"list": [3, 5, 9]}})");
  server.Answer(R"({"Games": {"list": [5]}})");
  Start(server.Url());
  FinishDownloads();
  std::vector<WideBanner*> banners = BannersOf(OpenMoreGames());
  ASSERT_EQ(banners.size(), 3u);
  PauseAndResume();
  FinishDownloads();
  ASSERT_EQ(Promotion()->ActivePromoGames()->size(), 1u);

  TapButtonOf(banners[2]);  // its game left the list: it asks the phone itself
  EXPECT_THAT(Started(), ElementsAre("package=com.dromel.dinopuzzle"));
  TapButtonOf(banners[1]);  // its game is now first in the list
  AnswerGate(true);
  EXPECT_THAT(Opened(), ElementsAre("market://details?id=com.dromel.cupcakebakery"));
}

TEST_F(WideBannerTest, APauseOrResumeShowsTheButtonForWhatIsInstalledAfterATenthOfASecond) {
  std::vector<WideBanner*> banners = OpenTableGames();
  WideBanner* dino = banners[2];
  EXPECT_EQ(dino->btnGetFreeText->text, "Get it free");
  InstallOnPhone({"com.dromel.dinopuzzle"});  // installed from the store meanwhile
  PauseAndResume();
  EXPECT_EQ(dino->btnGetFreeText->text, "Get it free");
  world.StepSeconds(0.1);
  EXPECT_EQ(dino->btnGetFreeText->text, "Play now");
  EXPECT_EQ(dino->btnGetFreeImage->sprite, dino->btnGetFreeSprites[1]);
}

}  // namespace
