/*
 * Gathers what the engine needs at start-up: the application's facts, two scene lists and the
 * hooks. The lists hold builder functions, not built scenes. The hooks must run before a scene is
 * built, because builders such as the salon's fetch templates by path.
 */
#include "GameBuild.h"

#include <cstdlib>

#include "DromelSDK/SceneManagerInterceptor.h"
#include "Prefabs/HairTemplates.h"
#include "Prefabs/ItemTemplates.h"
#include "Prefabs/ManagerTemplates.h"
#include "Prefabs/NetworkPopupTemplate.h"
#include "Scenes/Screens.h"

namespace GameBuild {

engine::AppInfo AppFacts() {
  // HOME may be unset, and a string cannot be made from a null pointer; the data folder then falls
  // back to a relative path.
  const char* home = std::getenv("HOME");
  return engine::AppInfo{
      .productName = "Makeover Salon",
      .identifier = "com.dromel.makeoversalon",
      .version = "1.0.0",
      .windowTitle = "Makeover Salon",
      .resourceRoots = {SALON_RESOURCES_DIR, SALON_GENERATED_DIR},
      .dataFolder = home ? std::string(home) + "/.local/share/makeover-salon" : "makeover-salon-data",
  };
}

// Order matters: a scene's place is its build index, from Loading at 0 to Photo at 4.
std::vector<engine::SceneBuildEntry> BuildList() {
  return {
      engine::SceneBuildEntry{"Loading", Screens::BuildLoading}, engine::SceneBuildEntry{"Home", Screens::BuildHome},
      engine::SceneBuildEntry{"Select", Screens::BuildSelect},   engine::SceneBuildEntry{"Salon", Screens::BuildSalon},
      engine::SceneBuildEntry{"Photo", Screens::BuildPhoto},
  };
}

std::vector<engine::SceneBuildEntry> SplashBuildList() {
  return {engine::SceneBuildEntry{"Splash", Screens::BuildSplash},
          engine::SceneBuildEntry{"AfterSplash", Screens::BuildAfterSplash}};
}

void RegisterStartupHooks() {
  ManagerTemplates::Register();
  NetworkPopupTemplate::Register();
  HairTemplates::Register();
  ItemTemplates::Register();
  // Every load the game requests is timed and opens a scene session.
  InstallSceneLoadInterception();
}

}  // namespace GameBuild
