#pragma once
// Connects the stand-ins to a running engine: their data folder, their clock, the native-ad
// plugin's messages to scene objects, and the app-state notifier.
namespace engine {
class EngineCore;
}

namespace platform {

void InstallStandIns(engine::EngineCore& core);

}  // namespace platform
