/*
 * Sets the app-wide frame rate and touch mode, then instantiates the managers whose static
 * instance is still empty. Because the check is on the instance, coming back to a scene with this
 * object does not make second copies.
 */
#include "Scripts/Shell/Screens/Loader.h"

#include "Scripts/Shell/Audio/BackgroundMusic.h"
#include "Scripts/Shell/Promotion/MoreGamesManger.h"
#include "Scripts/Shell/Text/LocalizationManager.h"
#include "Scripts/Shell/Audio/OneShotSound.h"
#include "Scripts/Shell/Screens/ScreenLoader.h"
#include "Scripts/Shell/Screens/SettingsManager.h"
#include "Scripts/Shell/Windows/WindowManager.h"
#include "engine/core/Application.h"
#include "engine/core/Objects.h"

namespace {
// An empty slot is skipped.
void MakeIfAbsent(const engine::Ref<engine::GameObject>& slot, bool exists) {
  // The slot holds the prefab to copy; the copy itself is not kept here, since other code reaches
  // it through its class's static instance.
  if (!exists && slot) engine::Instantiate(slot.get());
}
}  // namespace

void Loader::Awake() {
  // Both settings come before the managers are made, so they already hold while the managers wake
  // up.
  engine::Application::SetTargetFrameRate(60);
  engine::Application::SetMultiTouchEnabled(false);
  // Each manager registers its instance while it is made, so later checks see it.
  MakeIfAbsent(backgroundMusic, static_cast<bool>(BackgroundMusic::instance));
  MakeIfAbsent(localizationManager, static_cast<bool>(LocalizationManager::instance));
  MakeIfAbsent(moreGamesManger, static_cast<bool>(MoreGamesManger::instance));
  MakeIfAbsent(screenLoader, static_cast<bool>(ScreenLoader::instance));
  MakeIfAbsent(settingsManager, static_cast<bool>(SettingsManager::instance));
  MakeIfAbsent(oneShotSound, static_cast<bool>(OneShotSound::instance));
  MakeIfAbsent(windowManager, static_cast<bool>(WindowManager::instance));
}
