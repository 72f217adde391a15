/*
 * Turns a screen point into a world point and then, through the inverse of the rectangle's world
 * transform, into its local space. The world-point and containment queries build on that
 * conversion, so they too return false for a null rectangle or when the inverse cannot be applied.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/Affine2D.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  if (!rect) return false;
  // Without a camera, screen pixels are taken as world coordinates unchanged.
  const Vector2 world = camera ? Vector2(camera->ScreenToWorldPoint(Vector3(screenPoint, 0))) : screenPoint;
  return Affine2D::World(*rect).InverseApply(world, localPoint);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  // The local point has z 0, so the result lies in the rectangle's own plane.
  worldPoint = rect->TransformPoint(Vector3(local, 0));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  const Rect r = rect->rect();
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
  return camera ? Vector2(camera->WorldToScreenPoint(worldPoint)) : Vector2(worldPoint);
}

}  // namespace engine
