#pragma once
// Connects the stand-ins to a running engine: their clock, the native-ad plugin's messages to
// scene objects, the app-state notifier, the device's network as the application reports it,
// links opened by the game, and the player's face: drawn in the game window for a window run, or
// headless when the device profile's "faces" is "window" (for screenshots); otherwise (tests,
// default headless runs) the headless face answers from the profile. A profile "faces" of
// "headless" keeps the headless face in a window too. The stand-ins keep what a phone keeps
// between runs in the application's data folder (none: in memory only).
#include <string>

#include "engine/core/EngineMode.h"

namespace engine {
class EngineCore;
}

namespace platform {

void InstallStandIns(engine::EngineCore& core, engine::EngineMode mode);
inline void InstallStandIns(engine::EngineCore& core) { InstallStandIns(core, engine::EngineMode::Headless); }

// Links the stand-in device opens: web and store addresses (http, https, market). Opening one
// shows "Opened: <url>" on the player's face; anything else finds no app and answers false.
bool OpensOnDevice(const std::string& url);

}  // namespace platform
