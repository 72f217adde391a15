#pragma once
// The studio splash in its own build list (the splash at 0, then the screen after it) with the
// game's art and clips, stepped at 1/100 s so that every wait of its timeline is a whole number of
// frames: a time after the splash was built reads in hundredths of a second.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Scenes/GameBuild.h"
#include "Scripts/Shell/Screens/CompanySplashManager.h"
#include "Scripts/Shell/Screens/ScreenLoader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameWorld.h"
#include "platform/testing/StandInWorld.h"

struct SplashRun {
  static constexpr std::int64_t kStep = 10'000'000;
  // The timeline's length in hundredths.
  static constexpr int kEnd = 600;

  explicit SplashRun(int appLaunch = 0, int width = 1080, int height = 1920)
      : world(GameWorldOptions(engine::TestWorld::Options{.width = width, .height = height, .stepNs = kStep})) {
    engine::Preferences::SetInt("app launch", appLaunch);
    world.SetBuildList(GameBuild::SplashBuildList());
    GameBuild::RegisterStartupHooks();
    world.LoadFirstScene();
    world.Step();  // the splash is built and its timeline starts
    built = engine::Time::frameCount();
    splash = engine::FindObjectOfType<CompanySplashManager>();
    EXPECT_NE(splash.get(), nullptr);
    if (splash) {
      cat = splash->catImage;
      paws = splash->catPawsImage;
    }
    for (auto& [id, clip] : engine::AudioSystem::Mixer().Voices()) heardIds.insert(id);
  }

  int Now() const { return static_cast<int>(engine::Time::frameCount() - built); }
  std::string Scene() const { return engine::SceneManager::GetActiveScene().name(); }
  // Moves the screen loader began.
  int Moves() { return world.Logs().Count("MoveToScene"); }
  // Steps until the time after the build reads `at`.
  void StepTo(int at) {
    while (Now() < at) Step();
  }
  void Step() {
    world.Step();
    Note();
  }
  // Steps until the screen after the splash is shown and no move runs (or the limit).
  bool MovedOn(int limit = 800) {
    for (int i = 0; i < limit; ++i) {
      if (Scene() == "AfterSplash" && ScreenLoader::instance && !ScreenLoader::instance->isLoadingScreen) return true;
      Step();
    }
    return false;
  }
  // A press, then its release in the next frame: the click comes in the release's frame.
  void Tap(engine::Vector2 p) {
    world.Press(p);
    Step();
    world.Release(p);
    Step();
  }
  // The clips that began since the last call, as "<time> <clip>".
  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

  platform::StandInWorld world;
  engine::Ref<CompanySplashManager> splash;
  engine::Ref<engine::Image> cat, paws;

 private:
  void Note() {
    for (auto& [id, clip] : engine::AudioSystem::Mixer().Voices())
      if (heardIds.insert(id).second) heard.push_back(std::to_string(Now()) + " " + clip->name());
  }
  std::int64_t built = 0;
  std::set<engine::VoiceId> heardIds;
  std::vector<std::string> heard;
};
