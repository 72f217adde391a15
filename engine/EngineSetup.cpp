#include "engine/EngineSetup.h"

#include "engine/core/Application.h"
#include "engine/core/EngineCore.h"
#include "engine/device/Preferences.h"

namespace engine {

void InstallEngineModules(EngineCore& core, EngineMode mode) {
  // Preferences are saved when the app goes to the background.
  Application::applicationStateChanged.Add([](bool paused) {
    if (paused) Preferences::SaveIfDirty();
  });
  (void)core;
  (void)mode;
}

}  // namespace engine
