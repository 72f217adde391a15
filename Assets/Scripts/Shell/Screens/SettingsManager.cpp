/*
 * Publishes the settings of the first holder that has any through a static pointer, which shares
 * ownership of them.
 */
#include "Scripts/Shell/Screens/SettingsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Statics.h"

std::shared_ptr<GameSettings> SettingsManager::s;
engine::Ref<SettingsManager> SettingsManager::instance;

namespace {
engine::StaticReset resetSettings{[] { SettingsManager::s.reset(); }};
}

void SettingsManager::Awake() {
  if (!engine::SceneSingleton::Claim(instance, this, engine::SceneSingleton::LaterCopy::Stay))
    engine::Log::Warning("SettingsManager: an earlier settings holder exists; this one stays as a second copy");
  // The first asset wins: a later holder only fills the pointer while it is still empty.
  if (!s) s = _settings;
}
