#pragma once
// The face's frame lists by expression; eyebrows runs parallel to surprised (surprised frame i
// shows eyebrow frame i).
#include "Scripts/Gameplay/AnimationObject.h"
#include "engine/device/JsonFields.h"

struct AnimationCollection {
  AnimationObject blink;
  AnimationObject surprised;
  AnimationObject happy;
  AnimationObject hairDry;
  AnimationObject relaxing;
  AnimationObject eyebrows;

  static void Fields(engine::JsonFields<AnimationCollection>& f) {
    f.Field("blink", &AnimationCollection::blink)
        .Field("surprised", &AnimationCollection::surprised)
        .Field("happy", &AnimationCollection::happy)
        .Field("hairDry", &AnimationCollection::hairDry)
        .Field("relaxing", &AnimationCollection::relaxing)
        .Field("eyebrows", &AnimationCollection::eyebrows);
  }
};
