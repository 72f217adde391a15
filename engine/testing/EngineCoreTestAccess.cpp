/*
 * Writes test settings straight into the core's scene loading state; releasing a scene that is not
 * stalled changes nothing.
 */
#include "engine/testing/EngineCoreTestAccess.h"

#include "engine/core/EngineCore.h"

namespace engine {

void EngineCoreTestAccess::SetLoadingFrames(EngineCore& core, int frames) { core.Loading().loadingFrames = frames; }

void EngineCoreTestAccess::SetActivationStalled(EngineCore& core, const std::string& scene, bool stalled) {
  auto& stalls = core.Loading().stalledScenes;
  if (stalled)
    stalls.insert(scene);
  else
    stalls.erase(scene);
}

}  // namespace engine
