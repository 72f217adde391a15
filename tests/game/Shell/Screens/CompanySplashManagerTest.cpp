#include "Scripts/Shell/Screens/CompanySplashManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Shell/Tween/Lerpix.h"
#include "SplashFixture.h"
#include "engine/core/Screen.h"
#include "game/Screenshots.h"

using namespace engine;

namespace {

std::string SpriteName(const Image* image) { return image && image->sprite ? image->sprite->name : "(none)"; }
RectTransform* RectOf(const Image* image) { return dynamic_cast<RectTransform*>(image->transform()); }
Vector2 ScreenCentre() { return {Screen::width() * 0.5f, Screen::height() * 0.5f}; }

}  // namespace

TEST(CompanySplashManager, FramesAreNamedByPrefixAndFourDigits) {
  EXPECT_EQ(CompanySplashManager::FrameName(CompanySplashManager::CAT_PEAKING, 1), "cat_peaking0001");
  EXPECT_EQ(CompanySplashManager::FrameName(CompanySplashManager::CAT_JUMP, 17), "cat_jump0017");
  EXPECT_EQ(CompanySplashManager::FrameName(CompanySplashManager::CAT_PEAKS, 26), "cat_peaks0026");
}

// Every clip, every paw change, every letter's fade and the move, at its hundredth of a second.
TEST(CompanySplashManager, TheTimelinesKeyedEventsComeAtTheirTimes) {
  SplashRun run;
  const char* letters[] = {"V", "O", "R", "L"};
  std::vector<Ref<GameObject>> letterObjects{run.splash->letterVFull, run.splash->letterOFull, run.splash->letterRFull,
                                             run.splash->letterLFull};
  std::vector<std::string> seen;
  std::string pawsSprite = SpriteName(run.paws.get());
  bool fading[4] = {};
  int moves = run.Moves();
  while (run.Scene() == "Splash" && run.Now() < 700) {
    run.Step();
    const std::string at = std::to_string(run.Now()) + " ";
    for (auto& clip : run.TakeHeard()) seen.push_back(clip.substr(0, at.size()) + "clip " + clip.substr(at.size()));
    if (run.paws && SpriteName(run.paws.get()) != pawsSprite)
      seen.push_back(at + "paws " + (pawsSprite = SpriteName(run.paws.get())));
    for (int i = 0; i < 4; ++i)
      if (!fading[i] && letterObjects[i] && Lerpix::HasTween(letterObjects[i].get())) {
        fading[i] = true;
        seen.push_back(at + "fade " + letters[i]);
      }
    if (run.Moves() != moves) {
      seen.push_back(at + "move");
      moves = run.Moves();
    }
  }
  const std::vector<std::string> expected{
      "14 clip 01_Cubes",
      "90 clip 02_Meow",
      "90 clip 02_LogoMusic",
      "160 clip 03_Blink",  // with peeking frame 15
      "285 clip 04_Leap",
      "380 clip 05_KittenPeeks",
      "385 clip 06_LogoBells",
      "385 fade V",
      "395 paws cat_Peaks_pawRight",
      "400 fade O",
      "405 clip VORL_Voice_8",
      "405 paws cat_peaks_paws",
      "415 fade R",
      "430 fade L",
      "600 move",
  };
  EXPECT_EQ(seen, expected);
  ASSERT_TRUE(run.MovedOn());
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
}

// The cat's frames, one each 0.05 s, each at its sprite's size but the one shown between the leap
// and the peeking out; the letters light up to opaque white.
TEST(CompanySplashManager, TheCatsFramesFollowOneAnotherEveryFiftiethOfASecondAndTheLettersEndLit) {
  SplashRun run;
  std::vector<std::string> expected;
  auto frames = [&](int from, const char* prefix, int first, int last) {
    for (int n = first; n <= last; ++n, from += 5)
      expected.push_back(std::to_string(from) + " " + CompanySplashManager::FrameName(prefix, n));
  };
  frames(95, CompanySplashManager::CAT_PEAKING, 2, 39);  // the first frame is showing from the start
  frames(285, CompanySplashManager::CAT_PEAKING, 1, 1);
  frames(290, CompanySplashManager::CAT_JUMP, 1, 17);
  frames(375, CompanySplashManager::CAT_PEAKING, 1, 1);
  frames(380, CompanySplashManager::CAT_PEAKS, 1, 26);

  EXPECT_EQ(SpriteName(run.cat.get()), "cat_peaking0001");
  std::vector<std::string> shown;
  std::string sprite = SpriteName(run.cat.get());
  auto size = [&] { return RectOf(run.cat.get())->sizeDelta(); };
  while (run.Now() < run.kEnd - 1) {
    run.Step();
    if (SpriteName(run.cat.get()) != sprite)
      shown.push_back(std::to_string(run.Now()) + " " + (sprite = SpriteName(run.cat.get())));
    const int t = run.Now();
    if (t == 100) {
      EXPECT_EQ(size(), Vector2(300, 340));
    } else if (t == 300) {
      EXPECT_EQ(size(), Vector2(480, 530));
    } else if (t == 377) {
      EXPECT_EQ(size(), Vector2(480, 530)) << "the frame between keeps the leap's size";
    } else if (t == 450) {
      EXPECT_EQ(size(), Vector2(400, 380));
    }
  }
  EXPECT_EQ(shown, expected);
  for (GameObject* letter : {run.splash->letterVFull.get(), run.splash->letterOFull.get(),
                             run.splash->letterRFull.get(), run.splash->letterLFull.get()}) {
    ASSERT_NE(letter, nullptr);
    Color c = letter->GetComponent<Image>()->color;
    EXPECT_TRUE(c.Approximately(Color(1, 1, 1, 1), 1e-3f)) << letter->name;
  }
}

// On a 1440x2560 screen a reference unit is 4/3 of a pixel: the leap crosses half the screen in
// pixels, the paws reach their target and come back.
TEST(CompanySplashManager, TheLeapCrossesHalfTheScreenAndThePawsComeBack) {
  SplashRun run(0, 1440, 2560);
  RectTransform* cat = RectOf(run.cat.get());
  RectTransform* paws = RectOf(run.paws.get());
  const Vector3 pawsHome = paws->position();
  const Vector3 target = run.splash->pawsTarget->position();

  run.StepTo(290);  // the leap begins: centred pivot, shifted off the right edge
  EXPECT_EQ(cat->pivot(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(cat->anchoredPosition(), Vector2(342, 105));
  const float leapFrom = cat->position().x;
  run.StepTo(375);
  EXPECT_NEAR(cat->position().x - leapFrom, -720, 1.5f);

  run.StepTo(380);  // peeking out over the blocks
  EXPECT_EQ(cat->anchorMin(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(cat->anchorMax(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(cat->anchoredPosition(), Vector2(204, -35));

  float closest = 1e9f;
  while (run.Now() < 405) {
    run.Step();
    closest = std::min(closest, glm::distance(paws->position(), target));
  }
  EXPECT_LT(closest, 1.5f) << "the waving paw reached its target";
  run.StepTo(430);
  EXPECT_LT(glm::distance(paws->position(), pawsHome), 1.5f);
}

// The skip does nothing on the app's very first run; after that it moves on at once, plainly,
// with the studio jingle.
TEST(CompanySplashManager, TheSkipWaitsForAnEarlierLaunchThenMovesOnAtOnceWithTheJingle) {
  struct Case {
    int appLaunch;
    bool skips;
  };
  for (Case c : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{4, true}}) {
    SCOPED_TRACE(c.appLaunch);
    SplashRun run(c.appLaunch);
    run.StepTo(120);
    run.TakeHeard();
    run.Tap(ScreenCentre());  // the click comes at 122
    if (c.skips) {
      EXPECT_EQ(run.TakeHeard(), std::vector<std::string>{"122 VORL_Voice_8"});
      EXPECT_EQ(run.Moves(), 1);
      run.Step();
      EXPECT_EQ(run.Scene(), "AfterSplash") << "a plain swap: the next screen at once";
      ASSERT_TRUE(run.MovedOn(1));
    } else {
      EXPECT_TRUE(run.TakeHeard().empty());
      EXPECT_EQ(run.Moves(), 0);
      run.StepTo(run.kEnd - 1);
      EXPECT_EQ(run.Scene(), "Splash");
      EXPECT_EQ(run.Moves(), 0);
      run.Step();
      EXPECT_EQ(run.Moves(), 1) << "the timeline still moves on at its end";
    }
  }
}

// However the skips fall, the splash moves on once: two taps, two skips in one frame, a skip just
// before the end, and a skip in the very frame the timeline ends in (its own move is dropped).
TEST(CompanySplashManager, TwoSkipsOrASkipAtTheTimelinesEndMoveOnOnce) {
  struct Case {
    const char* what;
    int at;  // the frame whose input or routines skip
    bool tap;
    int skips;
  };
  const Case cases[] = {{"two taps", 200, true, 2},
                        {"two skips in one frame", 200, false, 2},
                        {"a skip just before the end", SplashRun::kEnd - 1, false, 1},
                        {"a tap in the frame of the end", SplashRun::kEnd, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SplashRun run(2);
    if (c.tap) {
      run.StepTo(c.at - 2);
      for (int i = 0; i < c.skips; ++i) run.Tap(ScreenCentre());
    } else {
      run.StepTo(c.at);
      for (int i = 0; i < c.skips; ++i) run.splash->MoveToTheNextScreen();
    }
    ASSERT_TRUE(run.MovedOn());
    run.StepTo(run.Now() + 100);
    EXPECT_EQ(run.Moves(), 1);
    EXPECT_EQ(run.Scene(), "AfterSplash");
  }
}

// Three moments of the cartoon, for the eye: the cat peeking in, mid-leap, and the finished logo.
TEST(CompanySplashManager, Screenshots) {
  SplashRun run;
  const std::pair<int, const char*> shots[] = {
      {170, "splash-early.png"}, {330, "splash-middle.png"}, {560, "splash-logo.png"}};
  for (auto [at, name] : shots) {
    run.StepTo(at);
    ASSERT_TRUE(SaveScreenshot(run.world, name)) << name;
  }
}
