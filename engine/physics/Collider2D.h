#pragma once
// A 2-D collider on an object: its shape follows the object's world position, z rotation and
// scale (for UI objects those are screen pixels). The trigger step is Physics2D's; see there.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/Pose2D.h"
#include "engine/physics/Shape2D.h"

namespace engine {

class Collider2D : public Behaviour {
  ENGINE_ABSTRACT_COMPONENT(Collider2D, Behaviour)

 public:
  Collider2D() = default;
  // A copy is a new collider: same settings, registered on its own when it wakes.
  Collider2D(const Collider2D& o) : Behaviour(o), offsetValue(o.offsetValue), trigger(o.trigger) {}
  ~Collider2D() override;

  Vector2 offset() const { return offsetValue; }
  void SetOffset(Vector2 o);
  bool isTrigger() const { return trigger; }
  void SetIsTrigger(bool t) { trigger = t; }

  // The shape in the object's local space.
  virtual Shape2D LocalShape() const = 0;
  // The object's pose as the trigger step sees it.
  Pose2D WorldPose() const;
  // Uses the transform as it is now.
  bool OverlapPoint(Vector2 point) const;

  // Bumped by every change of the shape, so the trigger world rebuilds it only then.
  std::uint64_t ShapeVersion() const { return shapeVersion; }

  void Awake() override;
  void OnDestroy() override;

 protected:
  void ShapeChanged() { ++shapeVersion; }

 private:
  Vector2 offsetValue{0, 0};
  bool trigger = false;
  std::uint64_t shapeVersion = 1;
};

}  // namespace engine
