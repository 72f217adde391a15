/*
 * Checks which promoted games are offered, using a test server that gives prepared answers. A test
 * queues its answers, starts the manager with the server's address, waits for the download to end
 * and compares the shown titles. A valid show list replaces the flags in force, while a failed
 * download leaves them as they were. The last tests cover asking the phone for installed packages
 * and keeping a single manager.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PromotionFixture.h"
#include "Scripts/Shell/Screens/Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class MoreGamesMangerTest : public PromotionFixture {};

// The build's table shows these, in its order; this game and the hidden one are left out.
const std::vector<std::string> kTableShows{"Pet Vet Clinic", "Cupcake Bakery", "Dino Puzzle Park", "Bubble Fish"};

TEST_F(MoreGamesMangerTest, WithoutAnAddressTheTablesOwnFlagsStand) {
  Start();
  EXPECT_EQ(ShownTitles(), kTableShows);
  // With no address the table is final at once, so this test has no download to wait for.
  EXPECT_EQ(Http::InFlight(), 0) << "nothing to download";
  EXPECT_EQ(Promotion()->thisGameParms.gameTitle, "Makeover Salon");
}

// The answer names 3 last, yet its game, Pet Vet Clinic, comes first because the table sets the
// order. Three ids give two titles, as this game's own entry is dropped.
TEST_F(MoreGamesMangerTest, TheShowListPicksTheGamesInTableOrderAndNeverThisGame) {
  server.Answer(R"({"Games": {"show_popapp": [7], "list": [13, 7, 3]}})");
  Start(server.Url());
  // This marker means that no result is there yet, which differs from the empty result an empty
  // list gives.
  EXPECT_THAT(ShownTitles(), ElementsAre("none")) << "none before the first update ended";
  FinishDownloads();
  EXPECT_THAT(ShownTitles(), ElementsAre("Pet Vet Clinic", "Little Builders"));
  EXPECT_TRUE(Promotion()->showPopApp);
}

TEST_F(MoreGamesMangerTest, AnEmptyListHidesEveryGameAndShowPopAppMayBeLeftOut) {
  server.Answer(R"({"Games": {"list": []}})");
  Start(server.Url());
  FinishDownloads();
  EXPECT_THAT(ShownTitles(), IsEmpty());
  EXPECT_FALSE(Promotion()->showPopApp);
  // An empty list is a valid answer, so it must not be logged as a failure.
  EXPECT_FALSE(world.Logs().Contains("No show list"));
}

// What is not a show list is logged and counts as a failed download: the table's flags stand.
TEST_F(MoreGamesMangerTest, AnswersThatAreNotAShowListKeepTheShowFlags) {
  // The cases cover broken JSON, wrong or missing containers, and wrong value types. One bad
  // element, such as "5" or 3.5, spoils the whole list, and so does a show_popapp that is no
  // array. The last two bodies are valid and fail through their status alone.
  const struct {
    const char* body;
    int status;
  } cases[] = {
      {"not json", 200},
      {"[3, 5]", 200},
      {"{}", 200},
      {R"({"Games": [3, 5]})", 200},
      {R"({"Games": {"show_popapp": [7]}})", 200},
      {R"({"Games": {"list": "3"}})", 200},
      {R"({"Games": {"list": [3, "5"]}})", 200},
      {R"({"Games": {"list": [3.5]}})", 200},
      {R"({"Games": {"list": [3], "show_popapp": 7}})", 200},
      {R"({"Games": {"list": [3]}})", 500},
      {R"({"Games": {"list": [3]}})", 404},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.body) + " " + std::to_string(c.status));
    ShowListServer one;
    one.Answer(c.body, c.status);
    Start(one.Url());
    FinishDownloads();
    EXPECT_EQ(ShownTitles(), kTableShows);
    EXPECT_TRUE(world.Logs().Contains("No show list from " + one.Url()));
    EXPECT_FALSE(Promotion()->showPopApp);
    // Without this, the message of one case could satisfy the check of the next; the restart
    // likewise lets each case begin with a new manager.
    world.Logs().Clear();
    world.Restart();
  }
}

TEST_F(MoreGamesMangerTest, ADownloadThatTakesTooLongIsAFailedOne) {
  // The limit is set before Start, so that it already applies to the first download.
  downloadTimeout = 0.3f;
  server.Hold();
  // This list is valid and would show one game, so seeing the table's four proves that it was not
  // used.
  server.Answer(R"({"Games": {"list": [3]}})");
  Start(server.Url());
  FinishDownloads();
  EXPECT_EQ(ShownTitles(), kTableShows);
  EXPECT_TRUE(world.Logs().Contains("No show list"));
}

// Each resume downloads again and replaces the list; a failed one keeps the flags of the last
// list that came.
TEST_F(MoreGamesMangerTest, EveryResumeDownloadsAgain) {
  // The answers are used in order: one for the start and one for each of the two resumes.
  server.Answer(R"({"Games": {"list": [3, 5, 9]}})");
  server.Answer(R"({"Games": {"list": [9, 11]}})");
  server.Answer("", 503);
  Start(server.Url());
  FinishDownloads();
  EXPECT_THAT(ShownTitles(), ElementsAre("Pet Vet Clinic", "Cupcake Bakery", "Dino Puzzle Park"));
  PauseAndResume();
  FinishDownloads();
  EXPECT_THAT(ShownTitles(), ElementsAre("Dino Puzzle Park", "Bubble Fish"));
  PauseAndResume();
  FinishDownloads();
  // The failed download falls back to the list of 9 and 11 and not to the table's own flags.
  EXPECT_THAT(ShownTitles(), ElementsAre("Dino Puzzle Park", "Bubble Fish"));
  EXPECT_EQ(server.Requests(), 3);
}

TEST_F(MoreGamesMangerTest, WhetherAGameIsInstalledIsAskedOfThePhone) {
  // The second package belongs to no game in the table, so it can be found only by asking for it
  // directly.
  InstallOnPhone({"com.dromel.dinopuzzle", "com.example.other"});
  Start();
  std::vector<std::string> installed;
  for (const GameParam& game : *Promotion()->ActivePromoGames())
    if (game.isInstalled) installed.push_back(game.gameTitle);
  EXPECT_THAT(installed, ElementsAre("Dino Puzzle Park"));
  EXPECT_TRUE(MoreGamesManger::IsPackageInstalled("com.example.other"));
  EXPECT_FALSE(world.Logs().Contains("Could not ask")) << "a game that is not there is no failure";

  // Without the phone's Android layer nothing is installed, and nothing throws.
  platform::AndroidScript::SetAvailable(false);
  // The same package counted as installed above. When the phone cannot be asked, the answer is
  // false and the failure is logged, unlike for a package that is simply absent.
  EXPECT_FALSE(MoreGamesManger::IsPackageInstalled("com.dromel.dinopuzzle"));
  EXPECT_TRUE(world.Logs().Contains("Could not ask whether com.dromel.dinopuzzle is installed"));
}

TEST_F(MoreGamesMangerTest, TheLoaderMakesItOnceAndALaterCopyRemovesItself) {
  Start();
  MoreGamesManger* first = Promotion();
  // The entry object of a later screen finds it and makes none.
  GameObject* entry = GameObject::Create("Loader");
  // Kept inactive while it is put together, so the loader has its template before it becomes
  // active.
  entry->SetActive(false);
  auto* loader = entry->AddComponent<Loader>();
  loader->moreGamesManger = Templates::Get("Prefabs/MoreGamesManger");
  entry->SetActive(true);
  world.Step();
  EXPECT_EQ(FindObjectsOfType<MoreGamesManger>().size(), 1u);

  // A copy brought in some other way destroys itself; the first stays the instance.
  Instantiate(Templates::Get("Prefabs/MoreGamesManger"));
  // The copy does not take over as the instance even before the step in which it disappears.
  EXPECT_EQ(Promotion(), first);
  world.Step();
  EXPECT_EQ(FindObjectsOfType<MoreGamesManger>().size(), 1u);
  EXPECT_EQ(Promotion(), first);
}

}  // namespace
