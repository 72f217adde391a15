#pragma once
// One frame list of the face: sprite names of the face atlas, written for character 01
// ("character01_blink_00.png"), and a delay that is read and not used.
#include <string>
#include <vector>

#include "engine/device/JsonFields.h"

struct AnimationObject {
  std::vector<std::string> frames;
  float delay = 0;

  static void Fields(engine::JsonFields<AnimationObject>& f) {
    f.Field("frames", &AnimationObject::frames).Field("delay", &AnimationObject::delay);
  }
};
