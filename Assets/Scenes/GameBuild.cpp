#include "GameBuild.h"

#include "DromelSDK/SceneManagerInterceptor.h"

namespace GameBuild {

std::vector<engine::SceneBuildEntry> BuildList() {
  // The screens arrive with their own builders; until then the loading scene stands alone.
  return {engine::SceneBuildEntry{"Loading", [] {}}};
}

void RegisterStartupHooks() {
  // Every load the game requests is timed and opens a scene session.
  InstallSceneLoadInterception();
}

}  // namespace GameBuild
