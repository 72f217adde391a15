#pragma once
// Installs the engine's modules (UI, physics, audio, rendering) into a new engine, for the window,
// a headless run or a test world, with the facts of the app it runs.
#include "engine/core/AppInfo.h"
#include "engine/core/EngineMode.h"

namespace engine {

class EngineCore;

void InstallEngineModules(EngineCore& core, EngineMode mode, const AppInfo& app);

}  // namespace engine
