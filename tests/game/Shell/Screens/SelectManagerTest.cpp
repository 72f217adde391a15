#include "Scripts/Shell/Screens/SelectManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DromelSDK/AdManager.h"
#include "Scenes/SelectParts.h"
#include "Scripts/Gameplay/PremiumItem.h"
#include "Scripts/Shell/Audio/OneShotSound.h"
#include "engine/core/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/core/Screen.h"
#include "engine/device/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "game/RunningGame.h"
#include "game/Screenshots.h"

using namespace engine;

namespace {

constexpr const char* kHideMrec = "Request HideMREC Native............";

// Every scene load the game asks for, with what was stored and hidden by then.
struct LoadWatch : SceneLoadEntryPoint {
  struct Seen {
    int index;
    int characterIndex;
    int mrecHidden;
  };
  std::shared_ptr<SceneLoadEntryPoint> inner;
  LogCapture* logs = nullptr;
  std::vector<Seen> seen;
  AsyncOperationPtr LoadSceneAsyncNameIndexInternal(const std::string& name, int index, LoadSceneParameters p,
                                                    bool mustCompleteNextFrame) override {
    seen.push_back({index, Preferences::GetInt(SelectManager::kCharacterIndexKey, 0), logs->Count(kHideMrec)});
    return inner ? inner->LoadSceneAsyncNameIndexInternal(name, index, p, mustCompleteNextFrame)
                 : DefaultLoad(name, index, p, mustCompleteNextFrame);
  }
};

// The game taken to the select screen, the ads seam in place and the loads watched from there.
class SelectManagerTest : public ::testing::Test {
 protected:
  RunningGame game;
  AdManager::TestSeam* ads = &AdManager::InstallTestSeam();
  std::shared_ptr<LoadWatch> loads = std::make_shared<LoadWatch>();

  void SetUp() override {
    ASSERT_TRUE(game.WaitForScene("Home"));
    game.world.Tap(game.CenterOf("Canvas/Content/PlayButton"));
    ASSERT_TRUE(game.WaitForScene("Select"));
    loads->inner = game.world.Core().Loading().EntryPoint();
    loads->logs = &game.world.Logs();
    game.world.Core().Loading().SetEntryPoint(loads);
  }
  void Tap(const std::string& card) { game.world.Tap(game.CenterOf("Canvas/Content/" + card)); }
  std::vector<std::string> AdRequests() const {
    std::vector<std::string> out;
    for (const auto& r : ads->requests)
      out.push_back(std::string(AdUnitConfig::AdTypeName(r.type)) + " \"" + r.position + "\"");
    return out;
  }
  // Where the active screen's content stands now, across (screen pixels, its centre).
  static float ContentX() {
    Canvas* canvas = ScreenLoader::getCurrentCanvas();
    EXPECT_NE(canvas, nullptr);
    return canvas ? canvas->transform()->GetChild(0)->position().x : 0;
  }
};

}  // namespace

// The screen's own first frame asks for the medium rectangle and nothing else: the screen base's
// step, with its banner layout that would move the back button, does not run.
TEST(SelectManagerFirstFrame, AsksForTheMediumRectangleAndLeavesTheBackButtonWhereItWasBuilt) {
  RunningGame game;
  Screen::SetSafeArea({0, 120, 1080, 1800});  // a banner layout would move the button by this too
  AdManager::TestSeam& ads = AdManager::InstallTestSeam();
  ASSERT_TRUE(game.WaitForScene("Home"));
  game.world.Tap(game.CenterOf("Canvas/Content/PlayButton"));
  // Where the scene put the button, before any first frame.
  Vector2 builtAt(-1e6f);
  const int token = SceneManager::sceneLoaded.Add([&](Scene scene, LoadSceneMode) {
    SelectManager* select = scene.name() == "Select" ? FindObjectOfType<SelectManager>() : nullptr;
    if (select && select->backButton)
      builtAt = dynamic_cast<RectTransform*>(select->backButton->transform())->anchoredPosition();
  });
  game.world.Logs().Clear();
  ads.requests.clear();
  ASSERT_TRUE(game.WaitForScene("Select"));
  SceneManager::sceneLoaded.Remove(token);
  ASSERT_NE(builtAt, Vector2(-1e6f));
  // The screen change itself asks for the banner; the screen asks for the medium rectangle.
  auto mrecRequests = [&] {
    int n = 0;
    for (const auto& r : ads.requests) n += r.type == AdUnitConfig::AdType::MREC && r.position.empty();
    return n;
  };
  EXPECT_EQ(mrecRequests(), 1);
  game.world.Step(40);
  EXPECT_EQ(mrecRequests(), 1);
  EXPECT_EQ(game.world.Logs().Count("Calling GameScene............"), 0);
  EXPECT_EQ(game.world.Logs().Count("Calling PrepareForBannerView............."), 0);
  auto* back = dynamic_cast<RectTransform*>(game.world.Find("Canvas/Content/BackButton")->transform());
  EXPECT_EQ(back->anchoredPosition(), builtAt);
}

// Character 3: stored and the medium rectangle hidden before the salon is asked for, which then
// slides in from the right and shows character 3; the select screen's handler leaves with it.
TEST_F(SelectManagerTest, ChoosingCharacter3StoresItAndHidesTheMediumRectangleBeforeTheMove) {
  const int hidden = game.world.Logs().Count(kHideMrec);
  Tap("Character3");
  ASSERT_EQ(loads->seen.size(), 1u);
  EXPECT_EQ(loads->seen[0].index, 3);
  EXPECT_EQ(loads->seen[0].characterIndex, 3);
  EXPECT_EQ(loads->seen[0].mrecHidden, hidden + 1);
  EXPECT_EQ(OneShotSound::instance->soundEventIndexes.count("Select Character_0"), 1u);
  ASSERT_TRUE(game.world.StepUntil([] { return SceneManager::GetActiveScene().name() == "Salon"; }, 10));
  EXPECT_GT(ContentX(), Screen::width()) << "the salon comes in from the right";
  ASSERT_TRUE(game.WaitForScene("Salon"));
  EXPECT_EQ(Preferences::GetInt(SelectManager::kCharacterIndexKey, 0), 3);

  PremiumItem::OnPremiumAction.Raise(SelectParts::kCharacterKey, 5);
  EXPECT_EQ(Preferences::GetInt(SelectManager::kCharacterIndexKey, 0), 3) << "no select screen listens any more";
  EXPECT_EQ(loads->seen.size(), 1u);
}

// A premium character opens at once on this screen, rewarded ad ready or not, its lock mark
// hidden: it is chosen once, through its lock, and the salon follows.
TEST_F(SelectManagerTest, APremiumCharacterOpensAtOnceWithoutAnAdAndIsChosenOnce) {
  ads->ready = {AdUnitConfig::AdType::Rewarded};
  ads->requests.clear();
  const int hidden = game.world.Logs().Count(kHideMrec);
  GameObject* card = game.world.Find("Canvas/Content/Character5");
  ASSERT_NE(card, nullptr);
  auto* lock = card->GetComponent<PremiumItem>();
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->key, "unlock_character_5");
  EXPECT_FALSE(lock->indicator->activeSelf());

  Tap("Character5");
  EXPECT_EQ(game.world.Logs().Count(kHideMrec), hidden + 1) << "one choice, not a second one by a plain binding";
  for (const std::string& request : AdRequests()) EXPECT_EQ(request.rfind("Rewarded", 0), std::string::npos) << request;
  ASSERT_EQ(loads->seen.size(), 1u);
  EXPECT_EQ(loads->seen[0].index, 3);
  EXPECT_EQ(loads->seen[0].characterIndex, 5);
  EXPECT_FALSE(Preferences::HasKey("unlock_character_5"));
  ASSERT_TRUE(game.WaitForScene("Salon"));
  EXPECT_EQ(Preferences::GetInt(SelectManager::kCharacterIndexKey, 0), 5);
}

// Back goes one index down, home, with the content sliding in from the left.
TEST_F(SelectManagerTest, BackMovesOneIndexDownWithASlide) {
  Tap("BackButton");
  ASSERT_EQ(loads->seen.size(), 1u);
  EXPECT_EQ(loads->seen[0].index, 1);
  EXPECT_FALSE(Preferences::HasKey(SelectManager::kCharacterIndexKey));
  ASSERT_TRUE(game.world.StepUntil([] { return SceneManager::GetActiveScene().name() == "Home"; }, 10));
  EXPECT_LT(ContentX(), 0) << "home comes in from the left";
  ASSERT_TRUE(game.WaitForScene("Home"));
  game.world.Step(5);
  EXPECT_NEAR(ContentX(), Screen::width() * 0.5f, 2);
}

// The six characters on their cards, for the eye.
TEST_F(SelectManagerTest, Screenshot) {
  game.world.Step(10);
  for (int i = 1; i <= SelectParts::kCharacters; ++i)
    EXPECT_NE(game.world.Find("Canvas/Content/Character" + std::to_string(i)), nullptr) << i;
  ASSERT_TRUE(SaveScreenshot(game.world, "select.png"));
}
