#include "GameBuild.h"

#include "DromelSDK/SceneManagerInterceptor.h"
#include "Prefabs/ManagerTemplates.h"
#include "Scenes/Screens.h"

namespace GameBuild {

std::vector<engine::SceneBuildEntry> BuildList() {
  return {
      engine::SceneBuildEntry{"Loading", Screens::BuildLoading}, engine::SceneBuildEntry{"Home", Screens::BuildHome},
      engine::SceneBuildEntry{"Select", Screens::BuildSelect},   engine::SceneBuildEntry{"Salon", Screens::BuildSalon},
      engine::SceneBuildEntry{"Photo", Screens::BuildPhoto},
  };
}

void RegisterStartupHooks() {
  ManagerTemplates::Register();
  // Every load the game requests is timed and opens a scene session.
  InstallSceneLoadInterception();
}

}  // namespace GameBuild
