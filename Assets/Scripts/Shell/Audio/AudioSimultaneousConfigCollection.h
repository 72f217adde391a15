#pragma once
// One sound event: every channel sounds at each request.
#include <vector>

#include "Scripts/Shell/Audio/AudioStepConfigCollection.h"

struct AudioSimultaneousConfigCollection {
  std::vector<AudioStepConfigCollection> simultaneousConfigs;

  static void Fields(engine::JsonFields<AudioSimultaneousConfigCollection>& f) {
    f.Field("simultaneousConfigs", &AudioSimultaneousConfigCollection::simultaneousConfigs);
  }
};
