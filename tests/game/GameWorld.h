#pragma once
// The options of a test world that runs with the game's facts, as the executable hands them to the
// engine: its name, its resource folders, its window title.
#include "Scenes/GameBuild.h"
#include "engine/testing/TestWorld.h"

inline engine::TestWorld::Options GameWorldOptions(engine::TestWorld::Options options = {}) {
  options.app = GameBuild::AppFacts();
  return options;
}
