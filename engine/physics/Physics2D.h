#pragma once
// The component side of 2-D triggers: every awake Collider2D is in one TriggerWorld, and each
// fixed step (after FixedUpdate) syncs their poses and flags and calls the trigger hooks.
//
// - Hooks go to every behaviour of both objects that has awoken and is not being destroyed,
//   enabled or not (so a script can switch itself on from a contact, as in well-known engines);
//   on one object in attachment order, the lower collider id's object first. Collider ids follow
//   the order colliders woke up.
// - A collider counts as disabled while it is disabled or its object inactive: its pairs end at
//   the next step with an exit to both objects. From its Destroy call on, a collider is gone for
//   the trigger step: the survivor gets an exit, its own object none. The exit's argument is the
//   destroyed collider while it still exists, null once it has been removed.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class EngineCore;

class Physics2D {
 public:
  static void Install(EngineCore& core);
  // Colliders that contain the point, using the transforms as they are now, by collider id.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point);
  // The trigger step (the engine runs it in every fixed step).
  static void Step();

  // Used by Collider2D.
  static void Register(Collider2D* collider);
  static void Unregister(Collider2D* collider);
};

}  // namespace engine
