#pragma once
// The character's pupils: while a touch that the eyes follow is held (Active), they lean towards
// the finger, a little sideways and upwards, more downwards; when the finger lifts they glide back
// to where they started.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class Pupils : public engine::Behaviour {
  ENGINE_COMPONENT(Pupils, engine::Behaviour)

 public:
  // A touch that the eyes follow is in progress: set by whoever starts such a touch, cleared
  // here when the finger lifts.
  static bool Active;

  engine::Vector2 startLocalPosition{0, 0};

  void Start() override;
  void Update() override;

  void BackToStartPosition();
  void StopBackToStartPosition();
  void Move();
};
