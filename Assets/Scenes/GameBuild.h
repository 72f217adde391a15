#pragma once
// What the executable and the game's tests need to start the game: the build list and the
// start-up hooks that run before the first scene load.
#include <vector>

#include "engine/core/SceneManager.h"

namespace GameBuild {

std::vector<engine::SceneBuildEntry> BuildList();
// Registers the hooks that must run before the first scene is loaded.
void RegisterStartupHooks();

}  // namespace GameBuild
