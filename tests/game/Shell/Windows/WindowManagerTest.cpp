/*
 * Covers how the window manager opens windows by name, which window it reports as active, and how
 * it behaves across duplicates and scene loads. Opened windows become children of the manager,
 * placed ahead of its own toast and gate, so child order is drawing order and the tests read it
 * directly. Closing and destruction are separate moments: a closed window stops counting at once,
 * though its object may linger until the frame ends. Each test starts from the fixture's fresh
 * manager.
 */
#include <gtest/gtest.h>

#include "Prefabs/WindowTemplates.h"
#include "Scripts/Shell/Screens/GameScene.h"
#include "Scripts/Shell/Windows/VorlNotification.h"
#include "Scripts/Shell/Windows/Window.h"
#include "WindowsFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class WindowManagerTest : public WindowsFixture {};

TEST_F(WindowManagerTest, AWindowOpensOnceByNameAndOpensAgainAfterItClosed) {
  KeepOnlyClips({WindowTemplates::kPopUpSound});
  int before = Voices();
  manager->OpenWindow("Categories");
  manager->OpenWindow("Categories");
  EXPECT_EQ(ChildrenNamed("Categories"), 1);
  EXPECT_EQ(Voices() - before, 1) << "the open sound plays once";
  GameObject* window = ChildOfManager("Categories");
  ASSERT_NE(window, nullptr);
  // Index 0 is drawn first, so a window placed there stays behind the manager's own parts.
  EXPECT_EQ(manager->transform()->GetChild(0)->gameObject(), window) << "windows draw beneath the toast and the gate";
  EXPECT_FALSE(window->IsTemplate());

  // The next window goes in front of it in the child list, still beneath the layer's own parts.
  manager->OpenWindow("MoreGames");
  EXPECT_EQ(manager->transform()->GetChild(0)->gameObject()->name, "MoreGames");

  // Closes directly, without tapping the button. No frame has run when the name is opened again,
  // so the old copy may still be a child; the step lets it go before ChildrenNamed counts, because
  // that count includes objects being destroyed.
  window->GetComponent<Window>()->CloseWindowEnd();
  manager->OpenWindow("Categories");  // the closed copy no longer counts, even before it is gone
  world.Step();
  EXPECT_EQ(ChildrenNamed("Categories"), 1);
  EXPECT_NE(ChildOfManager("Categories"), nullptr);
}

TEST_F(WindowManagerTest, TheCloseButtonPlaysTheCloseEventAndRemovesTheWindow) {
  manager->OpenWindow("Categories");
  world.Step(2);
  GameObject* window = ChildOfManager("Categories");
  ASSERT_NE(window, nullptr);
  // Cut down only after the window has opened, so the opening sound is not lost to the trimmed
  // table and the voices counted below belong to the close event.
  KeepOnlyClips({"Window Close"});
  int before = Voices();
  world.Tap(CenterOf(window->transform()->Find("Frame/CloseButton")->gameObject()));
  // ChildrenNamed also counts objects being destroyed, so zero means that the window has really
  // left the manager.
  EXPECT_EQ(ChildrenNamed("Categories"), 0);
  EXPECT_GE(Voices() - before, 1) << "the close event sounded";
  manager->OpenWindow("Categories");
  EXPECT_EQ(ChildrenNamed("Categories"), 1);
}

TEST_F(WindowManagerTest, EveryWindowOfTheTableOpensWithItsTitle) {
  const struct {
    const char* name;
    const char* titlePath;
    const char* title;
  } windows[] = {
      {"RateUs", "Frame/Title", "Rate us"},
      {"ForParents", "Frame/Viewport/Content/Header/Ribbon/Title", "For parents"},
      {"Categories", "Frame/Title", "Categories"},
      {"MoreGames", "Frame/Viewport/Content/Header/Ribbon/Title", "More games"},
  };
  // The windows are left open on top of each other; the lookup goes by name, so the earlier ones
  // do not disturb it.
  for (const auto& w : windows) {
    SCOPED_TRACE(w.name);
    manager->OpenWindow(w.name);
    world.Step();
    GameObject* window = ChildOfManager(w.name);
    ASSERT_NE(window, nullptr);
    Transform* title = window->transform()->Find(w.titlePath);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->gameObject()->GetComponent<Text>()->text, w.title);
  }
}

TEST_F(WindowManagerTest, AnUnknownNameIsLoggedAndOpensNothing) {
  // The child count is compared because a stray window under some other name would slip past a
  // lookup by name.
  int children = manager->transform()->childCount();
  manager->OpenWindow("Settings");
  EXPECT_EQ(manager->transform()->childCount(), children);
  EXPECT_TRUE(world.Logs().Contains("No window named \"Settings\""));
}

TEST_F(WindowManagerTest, TheActiveWindowIsTheToastThenTheGateThenTheFirstOpenWindowInTableOrder) {
  EXPECT_EQ(manager->GetActiveWindow(), nullptr);
  // Opened in the reverse of table order, so the answer ForParents shows that the table decides,
  // not which window was opened first.
  manager->OpenWindow("MoreGames");
  manager->OpenWindow("ForParents");  // after RateUs, before MoreGames in the table
  world.Step();
  EXPECT_EQ(manager->GetActiveWindow(), ChildOfManager("ForParents")->GetComponent<Window>());
  // The gate takes some frames to show its question, so it is asked for as the active window only
  // once it is visible. The toast needs no such wait.
  manager->OpenPerentalControlWithAction([] {});
  ASSERT_TRUE(StepUntilGateShown());
  EXPECT_EQ(manager->GetActiveWindow(), Gate());
  manager->OpenNotification("Hello");
  EXPECT_EQ(manager->GetActiveWindow(), manager->notification->GetComponent<VorlNotification>());

  // A closed window stops counting at once; the next one in table order is the active window.
  manager->notification->SetActive(false);
  // Passing the correct index dismisses the gate as a right answer would. With the toast and
  // ForParents gone too, MoreGames is the one left, and no frame is needed in between.
  Gate()->Hide(Gate()->correctAnswerIndex);
  ChildOfManager("ForParents")->GetComponent<Window>()->CloseWindowEnd();
  EXPECT_EQ(manager->GetActiveWindow(), ChildOfManager("MoreGames")->GetComponent<Window>());
}

TEST_F(WindowManagerTest, TheStandInBannerShowsHidesAndMeasuresWithItsScale) {
  GameObject* banner = manager->dummyBanner.get();
  ASSERT_NE(banner, nullptr);
  EXPECT_FALSE(banner->activeSelf());
  manager->ShowDummyBanner();
  EXPECT_TRUE(banner->activeSelf());
  // The size includes the local scale: 540 by 336 at scales 0.5 and 2 corresponds to a banner laid
  // out at 1080 by 168.
  banner->transform()->SetLocalScale(Vector3(0.5f, 2.f, 1.f));
  Vector2 size = manager->GetDummyBannerSize();
  EXPECT_FLOAT_EQ(size.x, 540.f);
  EXPECT_FLOAT_EQ(size.y, 336.f);
  manager->HideDummyBanner();
  EXPECT_FALSE(banner->activeSelf());
}

TEST_F(WindowManagerTest, ASecondManagerDestroysItselfAndTheFirstOutlivesSceneLoads) {
  GameObject* copy = Instantiate(Templates::Get("Prefabs/WindowManager"));
  // The copy removes itself within this frame, so the search finds one manager and the instance
  // still points to the first.
  world.Step();
  EXPECT_EQ(WindowManager::instance.get(), manager);
  EXPECT_EQ(FindObjectsOfType<WindowManager>().size(), 1u);
  (void)copy;

  manager->OpenWindow("Categories");
  // Both scenes build nothing, so whatever is found after the load was carried over from before
  // it.
  world.SetBuildList({SceneBuildEntry{"Home", [] {}}, SceneBuildEntry{"Next", [] {}}});
  SceneManager::LoadScene("Next");
  world.Step(2);
  ASSERT_EQ(SceneManager::GetActiveScene().name(), "Next");
  ASSERT_TRUE(WindowManager::instance);
  EXPECT_NE(ChildOfManager("Categories"), nullptr) << "open windows go along with the manager";
}

// A minimal scene controller that gives GetCurrentScene something to find; its banner answer plays
// no part in the check.
class TestScreen : public GameScene {
  ENGINE_COMPONENT(TestScreen, GameScene)
 public:
  bool NeedToDisplayBanner() override { return true; }
};

TEST_F(WindowManagerTest, TheCurrentSceneIsTheControllerOnTheRootTaggedSceneManager) {
  EXPECT_EQ(WindowManager::GetCurrentScene(), nullptr);
  // The untagged controller is created first, so a search by component type alone could return it.
  // Only the object tagged SceneManager may be the answer.
  GameObject* plain = GameObject::Create("Plain");
  plain->AddComponent<TestScreen>();
  GameObject* tagged = GameObject::Create("Controller");
  tagged->tag = "SceneManager";
  auto* screen = tagged->AddComponent<TestScreen>();
  EXPECT_EQ(WindowManager::GetCurrentScene(), screen);
}

}  // namespace
