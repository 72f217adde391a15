#pragma once
// What only tests may set in an engine: how many scene-loading steps an asynchronous load takes,
// and scenes whose activation stalls. The game does not link this library.
#include <string>

namespace engine {

class EngineCore;

class EngineCoreTestAccess {
 public:
  // Scene-loading steps before an asynchronous load reaches 0.9 (1 by default).
  static void SetLoadingFrames(EngineCore& core, int frames);
  // A stalled scene's loads stay at 0.9, and hold the later asynchronous loads, until released.
  static void SetActivationStalled(EngineCore& core, const std::string& scene, bool stalled);
};

}  // namespace engine
