#pragma once
// A rectangle centred on the collider's offset.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  ENGINE_COMPONENT(BoxCollider2D, Collider2D)

 public:
  Vector2 size() const { return sizeValue; }
  void SetSize(Vector2 s) {
    sizeValue = s;
    ShapeChanged();
  }
  Shape2D LocalShape() const override;

 private:
  Vector2 sizeValue{1, 1};
};

}  // namespace engine
