#pragma once
// One channel of a sound event: its steps, one played per request, in turn.
#include <vector>

#include "Scripts/Shell/Audio/AudioConfig.h"

struct AudioStepConfigCollection {
  std::vector<AudioConfig> stepConfigs;

  static void Fields(engine::JsonFields<AudioStepConfigCollection>& f) {
    f.Field("stepConfigs", &AudioStepConfigCollection::stepConfigs);
  }
};
