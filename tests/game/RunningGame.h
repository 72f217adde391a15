#pragma once
// The whole game in a stand-in world, from the loading scene on, as the executable starts it;
// with waits for a screen to settle and the centres of its controls for taps.
#include <gtest/gtest.h>

#include <string>

#include "Scenes/GameBuild.h"
#include "Scripts/Shell/Screens/ScreenLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/GameWorld.h"
#include "platform/DeviceProfile.h"
#include "platform/testing/StandInWorld.h"

struct RunningGame {
  // `profile`: what the phone's services answer (the device profile), set before the game starts;
  // `options`: the screen's size (and the step).
  explicit RunningGame(const nlohmann::json& profile = nullptr, engine::TestWorld::Options options = {})
      : world(GameWorldOptions(options)) {
    if (!profile.is_null()) platform::DeviceProfile::Set(profile);
    world.SetBuildList(GameBuild::BuildList());
    GameBuild::RegisterStartupHooks();
    world.LoadFirstScene();
  }
  // The screen is active and no move is running.
  bool WaitForScene(const std::string& name) {
    return world.StepUntil(
        [&] {
          return engine::SceneManager::GetActiveScene().name() == name && ScreenLoader::instance &&
                 !ScreenLoader::instance->isLoadingScreen;
        },
        600);
  }
  engine::Vector2 CenterOf(engine::GameObject* g) {
    EXPECT_NE(g, nullptr);
    if (!g) return {};
    auto corners = dynamic_cast<engine::RectTransform*>(g->transform())->GetWorldCorners();
    return engine::Vector2((corners[0] + corners[2]) * 0.5f);
  }
  engine::Vector2 CenterOf(const std::string& path) {
    engine::GameObject* g = world.Find(path);
    EXPECT_NE(g, nullptr) << path;
    return CenterOf(g);
  }
  // Taps the button of the current screen and waits for the named screen to be in place.
  bool Move(const std::string& button, const std::string& scene) {
    world.Tap(CenterOf("Canvas/Content/" + button));
    return WaitForScene(scene);
  }
  // On the photo screen: answers the rating if it is asked (five stars), lets the buttons scale
  // in, and goes home by play-again.
  bool PlayAgainFromPhoto() {
    if (engine::GameObject* panel = world.Find("Canvas/Content/PanelRate"); panel && panel->activeSelf())
      world.Tap(CenterOf("Canvas/Content/PanelRate/Card/Star5"));
    world.StepSeconds(2.0);
    world.Tap(CenterOf("Canvas/Content/PlayAgainGroup/PlayAgainButton"));
    return WaitForScene("Home");
  }
  platform::StandInWorld world;
};
