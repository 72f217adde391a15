#include "Prefabs/NetworkPopupTemplate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DromelSDK/NetworkPopupManager.h"
#include "Scenes/GameBuild.h"
#include "Scripts/Shell/Screens/ScreenLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameWorld.h"
#include "game/RunningGame.h"
#include "platform/android/AndroidScript.h"
#include "platform/testing/StandInWorld.h"

using namespace engine;

namespace {

// Every screen after the loading screen holds one popup, wired to its own panel and button and
// drawn over the screen; the loading screen holds none.
TEST(NetworkPopupTemplate, EveryScreenAfterLoadingHoldsThePopup) {
  const auto list = GameBuild::BuildList();
  for (const auto& entry : list) {
    SCOPED_TRACE(entry.name);
    platform::StandInWorld world{GameWorldOptions()};
    GameBuild::RegisterStartupHooks();
    world.StartWithScene(entry.name, entry.build);
    auto popups = FindObjectsOfType<NetworkPopupManager>();
    if (entry.name == "Loading") {
      EXPECT_TRUE(popups.empty());
      continue;
    }
    ASSERT_EQ(popups.size(), 1u);
    NetworkPopupManager* popup = popups[0];
    EXPECT_EQ(popup->gameObject()->scene().name(), entry.name);
    ASSERT_TRUE(popup->popupPanel);
    EXPECT_EQ(popup->popupPanel->transform()->parent(), popup->transform());
    EXPECT_FALSE(popup->popupPanel->activeSelf());
    ASSERT_TRUE(popup->okButton);
    EXPECT_TRUE(popup->okButton->transform()->IsChildOf(popup->popupPanel->transform()));
    ASSERT_TRUE(popup->wifiIcon);
    EXPECT_TRUE(popup->wifiIcon->sprite) << "the picture is rendered art";
    EXPECT_GT(popup->GetComponent<Canvas>()->sortingOrder, 100) << "over the windows of the pop-up layer";
    EXPECT_EQ(popup->checkInterval, 2);
  }
}

// The running game: offline on the home screen, the popup comes at the next poll, its shade
// keeps the play button from being tapped, its button opens the Wi-Fi settings, and it goes when
// the network is back.
TEST(NetworkPopupTemplate, OfflineTheHomeScreenShowsThePopupUntilTheNetworkIsBack) {
  RunningGame g;
  ASSERT_TRUE(g.WaitForScene("Home"));
  NetworkPopupManager* popup = FindObjectOfType<NetworkPopupManager>();
  ASSERT_NE(popup, nullptr);
  Ref<GameObject> panel = popup->popupPanel;
  platform::StandInWorld::SetOnline(false);
  ASSERT_TRUE(g.world.StepUntil([&] { return panel->activeSelf(); }, 150));
  g.world.Step(30);
  EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1);
  Text* title = g.world.Find("NetworkPopup/PopupPanel/Frame/Title")->GetComponent<Text>();
  EXPECT_EQ(title->text, "No internet");

  g.world.Tap(g.CenterOf(g.world.Find("Canvas/Content/PlayButton")));
  g.world.Step(60);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Home") << "the shade takes the tap";

  g.world.Tap(g.CenterOf(popup->okButton->gameObject()));
  EXPECT_EQ(platform::AndroidScript::StartedActivities(),
            (std::vector<std::string>{"action=android.settings.WIFI_SETTINGS"}));
  EXPECT_TRUE(panel->activeSelf());

  platform::StandInWorld::SetOnline(true);
  ASSERT_TRUE(g.world.StepUntil([&] { return !panel->activeSelf(); }, 150));
  g.world.Tap(g.CenterOf(g.world.Find("Canvas/Content/PlayButton")));
  EXPECT_TRUE(g.WaitForScene("Select"));
}

}  // namespace
