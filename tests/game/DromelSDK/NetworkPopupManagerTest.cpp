#include "DromelSDK/NetworkPopupManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DromelSDK/GameConfig.h"
#include "Prefabs/NetworkPopupTemplate.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/GameWorld.h"
#include "platform/android/AndroidScript.h"
#include "platform/testing/StandInWorld.h"
#include "platform/tween/PopupTween.h"

using namespace engine;
using platform::AndroidScript;

namespace {

// The popup of the screens alone in a scene, on a 1/64 s step so that game seconds add up
// exactly: 2 s are 128 frames, the 0.4 s grow ends in its 26th frame and the 0.3 s shrink in
// its 20th. The app-open panel shares the popup's log lines; it is not in this scene, and
// PopupLines() keeps only the lines the popup writes.
class NetworkPopupManagerTest : public ::testing::Test {
 protected:
  static constexpr int64_t kStepNs = 15'625'000;
  static constexpr int kIntervalFrames = 128;
  static constexpr int kGrowFrames = 26;
  static constexpr int kShrinkFrames = 20;
  static constexpr float kStep = 1.f / 64;

  // Builds the scene with the popup, its interval set as scene data would; its first frame runs.
  NetworkPopupManager* Start(float checkInterval = 2) {
    NetworkPopupTemplate::Register();
    Templates::Get(NetworkPopupTemplate::Path)->GetComponent<NetworkPopupManager>()->checkInterval = checkInterval;
    world.StartWithScene("Home", [] { NetworkPopupTemplate::Place(); });
    popup = FindObjectOfType<NetworkPopupManager>();
    EXPECT_NE(popup, nullptr);
    return popup.get();
  }

  static void SetOnline(bool online) {
    Application::SetInternetReachability(online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                : NetworkReachability::NotReachable);
  }

  GameObject* Panel() const { return popup->popupPanel.get(); }
  float Scale() const { return Panel()->transform()->localScale().x; }
  bool Shown() const { return Panel()->activeSelf(); }

  std::vector<std::string> PopupLines() {
    std::vector<std::string> lines;
    for (const auto& e : world.Logs().Entries()) {
      const std::string& t = e.text;
      if (t == "CheckNetworkRoutine started" || t == "ShowPopup called" || t == "HidePopup called" ||
          t.rfind(">>>>>>>>>>>AppState: ", 0) == 0)
        lines.push_back(t);
    }
    return lines;
  }

  std::string LastLine() {
    auto lines = PopupLines();
    return lines.empty() ? std::string() : lines.back();
  }

  // Background and back, as the phone's home button does.
  void PauseAndResume() {
    Application::SetPaused(true);
    world.Step();
    Application::SetPaused(false);
    world.Step();
  }

  // Offline from the start of a 0.25 s interval scene until the popup has grown in.
  void StartShown(float checkInterval) {
    Start(checkInterval);
    SetOnline(false);
    ASSERT_TRUE(world.StepUntil([&] { return Shown(); }, 200));
    world.Step(kGrowFrames);
    ASSERT_FLOAT_EQ(Scale(), 1);
  }

  Vector2 CenterOf(GameObject* g) {
    auto corners = dynamic_cast<RectTransform*>(g->transform())->GetWorldCorners();
    return Vector2((corners[0] + corners[2]) * 0.5f);
  }

  platform::StandInWorld world{GameWorldOptions({.stepNs = kStepNs})};
  Ref<NetworkPopupManager> popup;
};

// A device that starts offline sees the panel at the first poll, one interval after the first
// frame, not at once; it grows from 0 past 1 (the back-out overshoot) to exactly 1 in 0.4 s and
// later polls that see the same state change nothing.
TEST_F(NetworkPopupManagerTest, LostConnectionShowsAtTheFirstPollAndGrowsInOnce) {
  SetOnline(false);
  Start();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Scale(), 0);
  world.Step(kIntervalFrames - 1);
  EXPECT_FALSE(Shown()) << "no poll before one interval has passed";

  world.Step();
  ASSERT_TRUE(Shown());
  EXPECT_NEAR(Scale(), platform::PopupTween::Evaluate(platform::PopupEase::OutBack, 1.70158f, kStep / 0.4f), 1e-5);
  float highest = 0;
  for (int i = 1; i < kGrowFrames; ++i) {
    world.Step();
    highest = std::max(highest, Scale());
  }
  EXPECT_GT(highest, 1.05f);
  EXPECT_FLOAT_EQ(Scale(), 1);

  world.Step(3 * kIntervalFrames);
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_EQ(PopupLines(), (std::vector<std::string>{"CheckNetworkRoutine started", "ShowPopup called"}));
}

// Back online: the next poll shrinks the panel to 0 in 0.3 s, then it is inactive.
TEST_F(NetworkPopupManagerTest, ConnectionBackShrinksThePanelAwayThenHidesIt) {
  StartShown(2);
  SetOnline(true);
  ASSERT_TRUE(world.StepUntil([&] { return LastLine() == "HidePopup called"; }, kIntervalFrames + 1));
  world.Step(kShrinkFrames - 2);  // the poll's frame took the first step
  EXPECT_TRUE(Shown()) << "still shrinking";
  EXPECT_LT(Scale(), 0.1f);
  world.Step();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Scale(), 0);
  world.Step(2 * kIntervalFrames);
  EXPECT_EQ(PopupLines(),
            (std::vector<std::string>{"CheckNetworkRoutine started", "ShowPopup called", "HidePopup called"}));
}

// A connection that drops and returns between two polls is never seen.
TEST_F(NetworkPopupManagerTest, ConnectionLostAndBackWithinOneIntervalShowsNothing) {
  Start();
  world.Step(40);
  SetOnline(false);
  world.Step(40);
  SetOnline(true);
  world.Step(3 * kIntervalFrames);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(PopupLines(), (std::vector<std::string>{"CheckNetworkRoutine started"}));
}

// The interval is read before every wait: a new value counts from the wait after the one running.
TEST_F(NetworkPopupManagerTest, TheIntervalIsReadAnewBeforeEveryWait) {
  Start();
  world.Step(10);
  popup->checkInterval = 0.25f;  // 16 frames
  SetOnline(false);
  world.Step(kIntervalFrames - 11);
  EXPECT_FALSE(Shown()) << "the first wait keeps its 2 s";
  world.Step();
  ASSERT_TRUE(Shown());
  SetOnline(true);
  world.Step(15);
  EXPECT_EQ(LastLine(), "ShowPopup called");
  world.Step();
  EXPECT_EQ(LastLine(), "HidePopup called");
}

// Back during the 0.4 s grow (a 0.125 s interval makes it possible): the grow is killed and the
// shrink starts from the scale the grow had reached.
TEST_F(NetworkPopupManagerTest, ConnectionBackDuringTheGrowShrinksFromTheScaleReached) {
  Start(0.125f);  // 8 frames
  SetOnline(false);
  ASSERT_TRUE(world.StepUntil([&] { return Shown(); }, 200));
  SetOnline(true);
  world.Step(7);  // the frame before the next poll
  float reached = Scale();
  ASSERT_GT(reached, 0.2f);
  ASSERT_LT(reached, 0.99f);
  world.Step();
  ASSERT_EQ(LastLine(), "HidePopup called");
  // In-back first eases a little away from its end: the first shrink step lies just above `reached`.
  float k = platform::PopupTween::Evaluate(platform::PopupEase::InBack, 1.70158f, kStep / 0.3f);
  EXPECT_NEAR(Scale(), reached - reached * k, 1e-5);
  world.Step(kShrinkFrames);
  EXPECT_FALSE(Shown());
}

// Lost again during the 0.3 s shrink: the shrink is killed before its completion, so the panel
// never goes inactive and grows again from 0.
TEST_F(NetworkPopupManagerTest, ConnectionLostDuringTheShrinkGrowsAgainFromZero) {
  StartShown(0.25f);
  SetOnline(true);
  ASSERT_TRUE(world.StepUntil([&] { return LastLine() == "HidePopup called"; }, 20));
  SetOnline(false);
  bool hidden = false;
  for (int i = 0; i < 16; ++i) {
    world.Step();
    hidden = hidden || !Shown();
  }
  ASSERT_EQ(LastLine(), "ShowPopup called");
  EXPECT_NEAR(Scale(), platform::PopupTween::Evaluate(platform::PopupEase::OutBack, 1.70158f, kStep / 0.4f), 1e-5);
  for (int i = 0; i < kGrowFrames + kShrinkFrames; ++i) {
    world.Step();
    hidden = hidden || !Shown();
  }
  EXPECT_FALSE(hidden);
  EXPECT_FLOAT_EQ(Scale(), 1);
}

// Without the flag when the popup starts: no polling at all, and app-state changes are not logged.
TEST_F(NetworkPopupManagerTest, FlagOffAtStartNeverPollsAndLogsNoAppStates) {
  GameConfig::IsRequireInternet = false;
  SetOnline(false);
  Start();
  world.Step(3 * kIntervalFrames);
  PauseAndResume();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Scale(), 0);
  EXPECT_TRUE(PopupLines().empty()) << world.Logs().Dump();
}

// The flag is read for the polling only when the popup starts: set later (as remote
// configuration would), it brings the app-state lines but still no poll.
TEST_F(NetworkPopupManagerTest, FlagSetLaterLogsAppStatesButNeverPolls) {
  GameConfig::IsRequireInternet = false;
  Start();
  GameConfig::IsRequireInternet = true;
  SetOnline(false);
  PauseAndResume();
  world.Step(3 * kIntervalFrames);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(PopupLines(),
            (std::vector<std::string>{">>>>>>>>>>>AppState: Background", ">>>>>>>>>>>AppState: Foreground"}));
}

// The button while offline opens the phone's Wi-Fi settings; the panel stays up until a poll
// sees the connection back.
TEST_F(NetworkPopupManagerTest, TheButtonOpensTheWifiSettingsAndThePanelStays) {
  StartShown(2);
  world.Tap(CenterOf(popup->okButton->gameObject()));
  EXPECT_EQ(AndroidScript::StartedActivities(), (std::vector<std::string>{"action=android.settings.WIFI_SETTINGS"}));
  PauseAndResume();  // the settings screen and back
  world.Step(kIntervalFrames);
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(Scale(), 1);
  SetOnline(true);
  world.Step(kIntervalFrames + kShrinkFrames);
  EXPECT_FALSE(Shown());
}

// A bridge that fails (no Android layer, no settings screen) is logged; the popup stays as it is.
TEST_F(NetworkPopupManagerTest, ABridgeFailureIsLoggedAndThePopupStays) {
  const struct {
    const char* name;
    void (*script)();
    const char* reason;
  } cases[] = {
      {"no Android layer", [] { AndroidScript::SetAvailable(false); }, ""},
      {"no settings screen",
       [] { AndroidScript::ThrowOn("startActivity", "android.content.ActivityNotFoundException: no Wi-Fi settings"); },
       "android.content.ActivityNotFoundException: no Wi-Fi settings"},
  };
  StartShown(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    world.Logs().Clear();
    c.script();
    popup->OpenSystemSettings();
    EXPECT_TRUE(
        world.Logs().Contains(LogLevel::Error, "[NetworkPopupManager] The Wi-Fi settings could not be opened: "))
        << world.Logs().Dump();
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, c.reason));
    EXPECT_TRUE(AndroidScript::StartedActivities().empty());
    world.Step();
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Scale(), 1);
    AndroidScript::SetAvailable(true);
    AndroidScript::ClearThrows();
  }
}

// The popup's component destroyed during the shrink: the shrink is killed with it, so its
// completion never reaches the destroyed component (AddressSanitizer would stop a use after
// free) and the panel keeps the scale it had. A scene change takes the panel too; nothing of
// the popup runs afterwards, not even its app-state handler.
TEST_F(NetworkPopupManagerTest, DestroyedDuringTheShrinkEndsTheShrink) {
  const struct {
    const char* name;
    bool sceneChange;
  } cases[] = {{"the component alone", false}, {"a scene change", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartShown(0.25f);
    SetOnline(true);
    ASSERT_TRUE(world.StepUntil([&] { return LastLine() == "HidePopup called"; }, 20));
    world.Step(5);
    Ref<GameObject> panel(Panel());
    if (c.sceneChange) {
      world.StartWithScene("Select", [] {});
    } else {
      Destroy(popup.get());
      world.Step();
    }
    ASSERT_FALSE(popup);
    float scale = panel ? panel->transform()->localScale().x : 0;
    world.Logs().Clear();
    world.Step(kShrinkFrames + 10);
    PauseAndResume();
    if (panel) {
      EXPECT_TRUE(panel->activeSelf());
      EXPECT_FLOAT_EQ(panel->transform()->localScale().x, scale);
    }
    EXPECT_EQ(platform::PopupTween::ActiveCount(), 0);
    EXPECT_TRUE(PopupLines().empty());
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0) << world.Logs().Dump();
  }
}

}  // namespace
