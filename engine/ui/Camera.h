#pragma once
// The camera of the 2D game: orthographic, one world unit per screen pixel. A camera standing at
// the screen's centre (the default) makes world positions equal screen positions, origin
// bottom-left, y up; a camera moved elsewhere shifts the view by as much.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Behaviour {
  ENGINE_COMPONENT(Camera, Behaviour)

 public:
  bool orthographic = true;

  // The enabled camera on an active object tagged "MainCamera"; without one a default camera at
  // the screen's centre (never null).
  static Camera* main();

  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // Half the view's height in world units (= pixels).
  float orthographicSize() const;

  // z passes through unchanged.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;

 private:
  // World minus screen: where the camera stands relative to the screen's centre.
  Vector2 Offset() const;
};

}  // namespace engine
