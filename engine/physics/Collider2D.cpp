/*
 * Ties a collider to Physics2D from Awake until it is destroyed, and reads its pose afresh from
 * the transform on each call.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

namespace engine {

// Does nothing when OnDestroy has already run, as Unregister ignores a collider it does not know.
Collider2D::~Collider2D() { Physics2D::Unregister(this); }

void Collider2D::SetOffset(Vector2 o) {
  offsetValue = o;
  ShapeChanged();
}

Pose2D Collider2D::WorldPose() const {
  Pose2D pose;
  const Transform* t = transform();
  // Without a transform the default pose is returned.
  if (!t) return pose;
  const Vector3 p = t->position();
  const Vector3 s = t->lossyScale();
  pose.position = {p.x, p.y};
  pose.rotation = t->eulerAngles().z;
  pose.scale = {s.x, s.y};
  return pose;
}

bool Collider2D::OverlapPoint(Vector2 point) const { return LocalShape().Contains(WorldPose(), {point.x, point.y}); }

void Collider2D::Awake() { Physics2D::Register(this); }

void Collider2D::OnDestroy() { Physics2D::Unregister(this); }

}  // namespace engine
