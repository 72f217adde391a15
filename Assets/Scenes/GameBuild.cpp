#include "GameBuild.h"

namespace GameBuild {

std::vector<engine::SceneBuildEntry> BuildList() {
  // The screens arrive with their own builders; until then the loading scene stands alone.
  return {engine::SceneBuildEntry{"Loading", [] {}}};
}

void RegisterStartupHooks() {}

}  // namespace GameBuild
