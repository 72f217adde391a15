/*
 * Picks the main camera and converts points between screen, world and viewport space, using the
 * current screen size and the camera's Offset. World and viewport points convert through screen
 * space, so a result holds only until the screen size or the camera's position changes.
 */
#include "engine/ui/Camera.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Screen.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {
std::unique_ptr<Camera>& Fallback() {
  static std::unique_ptr<Camera> camera;
  return camera;
}
// Frees the fallback on a statics reset, so a pointer got from main() must not be kept across one.
StaticReset resetCamera{[] { Fallback().reset(); }};
}  // namespace

Camera* Camera::main() {
  for (GameObject* g : GameObject::FindGameObjectsWithTag("MainCamera"))
    if (auto* c = g->GetComponent<Camera>(); c && c->enabled()) return c;
  if (!Fallback()) Fallback() = std::make_unique<Camera>();
  return Fallback().get();
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }
int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::orthographicSize() const { return static_cast<float>(Screen::height()) * 0.5f; }

Vector2 Camera::Offset() const {
  // The fallback camera has no game object, so its world and screen points are equal.
  if (!gameObject()) return {0, 0};
  Vector3 p = gameObject()->transform()->position();
  // On a 1080 by 1920 screen a camera at (640, 960) gives (100, 0), so screen point (0, 0) is
  // world point (100, 0).
  return Vector2(p.x, p.y) - Vector2(Screen::width(), Screen::height()) * 0.5f;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const { return Vector3(Vector2(s) + Offset(), s.z); }
Vector3 Camera::WorldToScreenPoint(const Vector3& w) const { return Vector3(Vector2(w) - Offset(), w.z); }
Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  return Vector3(s.x / static_cast<float>(Screen::width()), s.y / static_cast<float>(Screen::height()), s.z);
}
Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  return Vector3(v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z);
}
Vector3 Camera::WorldToViewportPoint(const Vector3& w) const { return ScreenToViewportPoint(WorldToScreenPoint(w)); }
Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const { return ScreenToWorldPoint(ViewportToScreenPoint(v)); }

}  // namespace engine
