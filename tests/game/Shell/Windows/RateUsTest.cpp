/*
 * Checks when the rate-us button is offered, how a press leads to the window, and how that window
 * closes. Tests that need a button write the saved counters with Played before they step, because
 * the button decides on its first frame whether it stays. A refused button takes its whole
 * container with it, so a Ref that turns false is the sign of removal. The window tests skip the
 * button and the gate by opening RateUs straight from the manager, and the last test rates from
 * the ForParents page instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Scripts/Shell/Screens/TallScreenScaler.h"
#include "Scripts/Shell/Windows/ForParents.h"
#include "Scripts/Shell/Windows/RateUs.h"
#include "Scripts/Shell/Windows/RateUsButton.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"
#include "game/Shell/Promotion/PromotionFixture.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class RateUsTest : public PromotionFixture {
 protected:
  // Writes the three saved values that decide the offer. Call it before the step that gives a new
  // button its first frame; later values come too late for that button's first check.
  void Played(int appLaunch, int finishGame, int hidden = 0) {
    Preferences::SetInt("app launch", appLaunch);
    Preferences::SetInt("finish game", finishGame);
    Preferences::SetInt("hide rate us forever", hidden);
  }
  // A screen's rate-us button in its container, as the screens hold it.
  Ref<GameObject> AddRateUsButton(const std::string& name) {
    // The button has to be the container's first child, since PictureOf and the press test reach
    // it with GetChild(0). The container is what the tests hold, as it is the object that
    // disappears.
    GameObject* container = ui::CreateUIObject(name);
    GameObject* button = ui::CreateUIObject("RateUsButton", container->transform());
    button->AddComponent<Image>()->sprite = Resources::Load<Sprite>("UI/Buttons/pill");
    auto* rate = button->AddComponent<RateUsButton>();
    // The press is bound to the component by method name, so invoking onClick runs
    // PressRateUsButton just as a tap would.
    button->AddComponent<Button>()->onClick.AddPersistentCall(rate, "PressRateUsButton");
    return container;
  }
  static Sprite* PictureOf(const Ref<GameObject>& container) {
    return container->transform()->GetChild(0)->gameObject()->GetComponent<Image>()->sprite.get();
  }
  // Opens the window without the gate and steps one frame, so that values set on the first frame,
  // such as startScale, can be read from the returned component.
  RateUs* OpenRateUs() {
    manager->OpenWindow("RateUs");
    world.Step();
    return ChildOfManager("RateUs")->GetComponent<RateUs>();
  }
};

TEST_F(RateUsTest, TheButtonIsOfferedOnceThePlayerLeftThePhotoScreenTwice) {
  // Both counters matter: 1 launch with 1 finished game is refused and with 2 is accepted, while 0
  // launches with 2 finished games is refused. The hidden flag overrides counters that would pass,
  // as 3 and 5 do with hidden 0 but not with 1.
  const struct {
    int appLaunch, finishGame, hidden;
    bool offered;
  } cases[] = {
      {1, 1, 0, false}, {1, 2, 0, true}, {0, 2, 0, false}, {3, 5, 0, true}, {3, 5, 1, false},
  };
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.appLaunch << " " << c.finishGame << " " << c.hidden);
    Played(c.appLaunch, c.finishGame, c.hidden);
    Ref<GameObject> container = AddRateUsButton("Screen");
    world.Step();  // its first frame
    ASSERT_EQ(static_cast<bool>(container), c.offered);
    if (!c.offered) continue;
    EXPECT_EQ(PictureOf(container), Resources::Load<Sprite>("CommonArt/btRate_en").get());
    // Only an offered container is left to destroy; a refused one has already removed itself,
    // hence the continue above.
    Destroy(container.get());
  }
}

TEST_F(RateUsTest, TheButtonShowsThePictureOfItsLanguage) {
  for (const char* language : {"fr", "ja", "he"}) {
    SCOPED_TRACE(language);
    Application::SetSystemLanguage(language);
    Start();
    Played(1, 2);
    Ref<GameObject> container = AddRateUsButton("Screen");
    world.Step();
    ASSERT_TRUE(container);
    // The picture's suffix is the language code except for Japanese: "ja" looks for btRate_jp,
    // while "fr" and "he" keep their own codes.
    std::string file = std::string("CommonArt/btRate_") + (std::string(language) == "ja" ? "jp" : language);
    EXPECT_EQ(PictureOf(container), Resources::Load<Sprite>(file).get());
    // Ends this language's run, so the next pass can set its language ahead of a new Start.
    world.Restart();
  }
}

TEST_F(RateUsTest, ThePressGoesThroughTheGate) {
  Start();
  Played(1, 2);
  Ref<GameObject> container = AddRateUsButton("Screen");
  world.Step();
  container->transform()->GetChild(0)->gameObject()->GetComponent<Button>()->onClick.Invoke();
  // The press alone must not open the window; it appears only after AnswerGate taps the right
  // answer.
  EXPECT_EQ(ChildOfManager("RateUs"), nullptr);
  AnswerGate(true);
  EXPECT_NE(ChildOfManager("RateUs"), nullptr);
}

TEST_F(RateUsTest, TheNeverButtonRemovesEveryRateUsButtonForGood) {
  Start();
  Played(1, 2);
  Ref<GameObject> home = AddRateUsButton("Home");
  Ref<GameObject> photo = AddRateUsButton("Photo");
  world.Step();
  ASSERT_TRUE(home && photo);
  RateUs* window = OpenRateUs();
  world.StepSeconds(0.6);  // scaled in
  world.Tap(CenterOf(window->window->transform()->Find("NeverButton")->gameObject()));
  // Both containers go with the tap itself, without a further step, and the saved flag is what
  // turns away buttons made afterwards.
  EXPECT_FALSE(home);
  EXPECT_FALSE(photo);
  EXPECT_EQ(Preferences::GetInt("hide rate us forever"), 1);
  EXPECT_TRUE(Application::OpenedURLs().empty());
  // And a later screen's button goes on its first frame.
  Ref<GameObject> later = AddRateUsButton("Later");
  world.Step();
  EXPECT_FALSE(later);
}

TEST_F(RateUsTest, TheWindowScalesInAndItsRateButtonClosesItWithTheScaleOut) {
  Start();
  RateUs* window = OpenRateUs();
  Ref<GameObject> panel = window->window;
  // It opens to its size as laid out, fitted to the phone: the reference 9:16 screen counts as a
  // tall one, so the panel stands at 0.94.
  const float fitted = panel->GetComponent<TallScreenScaler>()->scaleThin;
  EXPECT_EQ(window->startScale, Vector3(fitted, fitted, fitted));
  float largest = 0;
  // The peak is collected frame by frame because the overshoot is gone by the end. With a fitted
  // scale of 0.94 the panel has to pass about 0.949 on the way, then settle back at 0.94.
  for (int i = 0; i < 40; ++i) {
    world.Step();
    largest = std::max(largest, panel->transform()->localScale().x);
  }
  EXPECT_GT(largest, fitted * 1.01f) << "it overshoots as it opens";
  EXPECT_NEAR(panel->transform()->localScale().x, fitted, 1e-4);

  window->RateApp();
  EXPECT_THAT(Application::OpenedURLs(), ElementsAre("market://details?id=" + Application::identifier()));
  // The two waits bracket the scale-out: after 0.4 s the panel still exists but has shrunk below
  // 0.8, and by 0.65 s it is destroyed along with the window.
  world.StepSeconds(0.4);
  ASSERT_TRUE(panel) << "still scaling out";
  EXPECT_LT(panel->transform()->localScale().x, 0.8f);
  world.StepSeconds(0.25);
  EXPECT_FALSE(panel);
  EXPECT_EQ(ChildOfManager("RateUs"), nullptr);
}

TEST_F(RateUsTest, ThePagesRateButtonLeavesThePageOpen) {
  Start();
  manager->OpenWindow("ForParents");
  world.Step();
  GameObject* page = ChildOfManager("ForParents");
  world.Tap(CenterOf(page->transform()->Find("Frame/Viewport/Content/RateButton")->gameObject()));
  EXPECT_THAT(Application::OpenedURLs(), ElementsAre("market://details?id=" + Application::identifier()));
  // 40 frames are about 0.67 s, longer than the RateUs window needs to close, so a page that was
  // closing would be gone by now.
  world.Step(40);
  EXPECT_EQ(ChildOfManager("ForParents"), page);
}

}  // namespace
