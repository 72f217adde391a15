#pragma once
// Installs the engine's modules (UI, physics, audio, rendering) into a new engine, for the window,
// a headless run or a test world.
namespace engine {

class EngineCore;

enum class EngineMode { Window, Headless };

void InstallEngineModules(EngineCore& core, EngineMode mode);

}  // namespace engine
