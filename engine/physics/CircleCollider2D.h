#pragma once
// A circle centred on the collider's offset; its radius scales by the larger axis of the scale.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
  ENGINE_COMPONENT(CircleCollider2D, Collider2D)

 public:
  float radius() const { return radiusValue; }
  void SetRadius(float r) {
    radiusValue = r;
    ShapeChanged();
  }
  Shape2D LocalShape() const override;

 private:
  float radiusValue = 0.5f;
};

}  // namespace engine
