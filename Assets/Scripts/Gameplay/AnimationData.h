#pragma once
// The face's frame list asset: {"animations": {"blink": {...}, "surprised": {...}, ...}}.
#include "Scripts/Gameplay/AnimationCollection.h"
#include "engine/device/JsonFields.h"

struct AnimationData {
  AnimationCollection animations;

  static void Fields(engine::JsonFields<AnimationData>& f) { f.Field("animations", &AnimationData::animations); }
};
