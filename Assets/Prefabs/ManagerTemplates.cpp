/*
 * Registers a builder under a "Prefabs/..." path for each persistent manager, then has the
 * promotion and window templates register theirs. The builders written out here make a template
 * object, add its one component and return it; the music and the one-shot sound bring their own
 * CreateTemplate. The settings manager's builder also fills in a field of the GameSettings
 * resource it loads.
 */
#include "Prefabs/ManagerTemplates.h"

#include "Prefabs/PromotionTemplates.h"
#include "Prefabs/WindowTemplates.h"
#include "Scripts/Shell/Audio/BackgroundMusic.h"
#include "Scripts/Shell/Screens/GameSettings.h"
#include "Scripts/Shell/Text/LocalizationManager.h"
#include "Scripts/Shell/Audio/OneShotSound.h"
#include "Scripts/Shell/Screens/ScreenLoader.h"
#include "Scripts/Shell/Screens/SettingsManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/resources/Resources.h"

namespace ManagerTemplates {

void Register() {
  engine::Templates::Register("Prefabs/BackgroundMusic", [] { return BackgroundMusic::CreateTemplate(); });
  engine::Templates::Register("Prefabs/LocalizationManager", [] {
    auto* t = engine::GameObject::CreateTemplate("LocalizationManager");
    t->AddComponent<LocalizationManager>();
    return t;
  });
  engine::Templates::Register("Prefabs/ScreenLoader", [] {
    auto* t = engine::GameObject::CreateTemplate("ScreenLoader");
    t->AddComponent<ScreenLoader>();
    return t;
  });
  engine::Templates::Register("Prefabs/SettingsManager", [] {
    auto* t = engine::GameObject::CreateTemplate("SettingsManager");
    auto* m = t->AddComponent<SettingsManager>();
    // If the resource is missing, the template is still returned, with _settings null and no
    // package id set.
    m->_settings = engine::Resources::Load<GameSettings>("GameSettings");
    // The package id has one source, the app's facts (GameBuild::AppFacts).
    if (m->_settings) m->_settings->androidIdentifier = engine::Application::identifier();
    return t;
  });
  engine::Templates::Register("Prefabs/OneShotSound", [] { return OneShotSound::CreateTemplate(); });
  // Comes before the windows because the more-games builder looks up "Prefabs/WideBanner", which
  // this call registers.
  PromotionTemplates::Register();
  WindowTemplates::Register();
}

}  // namespace ManagerTemplates
