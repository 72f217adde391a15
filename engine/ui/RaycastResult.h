#pragma once
// One graphic under a screen point.
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  // the canvas it sorts in
  int sortingOrder = 0;
  int depth = 0;  // drawing position within its canvas (later drawn is higher)
  Vector2 screenPosition{0, 0};

  bool isValid() const { return gameObject != nullptr; }
  void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
