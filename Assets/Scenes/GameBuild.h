#pragma once
// What the executable and the game's tests need to start the game: the game's facts for the
// engine, the build list and the start-up hooks that run before the first scene load.
#include <vector>

#include "engine/core/AppInfo.h"
#include "engine/core/SceneManager.h"

namespace GameBuild {

// The game's name, ids, window title, resource folders (Assets/Resources, then the generated art)
// and default data folder (~/.local/share/makeover-salon), handed to the engine at install.
engine::AppInfo AppFacts();

std::vector<engine::SceneBuildEntry> BuildList();
// The studio splash's own list: the splash at 0, then the screen it moves on to. The shipped list
// has no place for it (the photo screen stays last, the home screen at 1).
std::vector<engine::SceneBuildEntry> SplashBuildList();
// Registers the hooks that must run before the first scene is loaded.
void RegisterStartupHooks();

}  // namespace GameBuild
