#pragma once
// How the engine runs: in a window (rendering and sound to the device), or headless (into memory).
namespace engine {

enum class EngineMode { Window, Headless };

}  // namespace engine
