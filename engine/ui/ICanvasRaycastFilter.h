#pragma once
// A component on a graphic's object that implements this may veto ray-cast hits on it
// (a shaped button, a transparent corner). A disabled behaviour does not veto.
#include "engine/core/Math.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  // screenPoint in pixels, origin bottom-left.
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) = 0;
};

}  // namespace engine
