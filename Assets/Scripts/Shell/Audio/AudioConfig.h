#pragma once
// One step of a sound event: a clip of the clip table with the volume and pitch it plays at.
#include <string>

#include "engine/device/JsonFields.h"

struct AudioConfig {
  std::string audioClipId;
  float volume = 1;
  float pitch = 1;

  static void Fields(engine::JsonFields<AudioConfig>& f) {
    f.Field("audioClipId", &AudioConfig::audioClipId)
        .Field("volume", &AudioConfig::volume)
        .Field("pitch", &AudioConfig::pitch);
  }
};
