#pragma once
// The trigger step of 2-D physics: colliders registered by id, pairs found at each Step.
//
// Rules (the component layer relies on them):
// - A pair is two enabled colliders whose shapes overlap (touching counts), at least one of them
//   a trigger. There are no rigid bodies in this engine, so unlike engines that need one on
//   either side, any such pair counts. Two colliders with the same non-zero owner never pair.
// - Step() uses the poses and shapes as they are at the call, so colliders added or moved since
//   the last step take part.
// - Events come in this order: the exits of pairs that ended, then the enters of new pairs, then
//   the stays of pairs that go on; within each group, by (lower id, higher id). A new pair gets
//   only its enter in its first step.
// - A collider disabled (or made a non-trigger pair) ends its pairs at the next step: a plain
//   exit, to be sent to both owners. A removed collider's pairs end at the next step with that
//   side flagged as removed, so only the surviving side is told.
#include <box2d/b2_dynamic_tree.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/physics/PlacedShape2D.h"
#include "engine/physics/Pose2D.h"
#include "engine/physics/Shape2D.h"

namespace engine {

using ColliderId = std::uint64_t;

enum class TriggerPhase { Exit, Enter, Stay };

struct TriggerEvent {
  TriggerPhase phase;
  ColliderId a;  // the lower id
  ColliderId b;  // the higher id
  std::uint64_t ownerA;
  std::uint64_t ownerB;
  bool aRemoved = false;
  bool bRemoved = false;

  bool operator==(const TriggerEvent&) const = default;
};

struct ColliderDesc {
  Shape2D shape;
  Pose2D pose;
  bool isTrigger = false;
  bool enabled = true;
  std::uint64_t owner = 0;
};

class TriggerWorld {
 public:
  // Moves keep the entries where they are (the broad phase points at them); copies are refused.
  TriggerWorld() = default;
  TriggerWorld(TriggerWorld&&) = default;
  TriggerWorld& operator=(TriggerWorld&&) = default;

  // An id already registered is refused with a warning.
  bool Add(ColliderId id, ColliderDesc desc);
  void Remove(ColliderId id);
  bool Has(ColliderId id) const { return colliders.count(id) != 0; }
  const ColliderDesc* Find(ColliderId id) const;

  void SetPose(ColliderId id, const Pose2D& pose);
  void SetShape(ColliderId id, Shape2D shape);
  void SetTrigger(ColliderId id, bool isTrigger);
  void SetEnabled(ColliderId id, bool enabled);

  std::vector<TriggerEvent> Step();
  // Enabled colliders (triggers included) that contain the point, by ascending id.
  std::vector<ColliderId> OverlapPointAll(glm::vec2 point);
  // Pairs found by the last step, by (lower id, higher id).
  std::vector<std::pair<ColliderId, ColliderId>> Pairs() const;
  size_t Count() const { return colliders.size(); }
  void Clear();

 private:
  struct Entry {
    ColliderId id;
    ColliderDesc desc;
    PlacedShape2D placed;
    bool dirty = true;          // placed is out of date
    bool changed = false;       // listed in changedIds: its pairs are looked for at the next step
    bool querying = false;      // within a step: changed, its pairs looked for afresh
    int32 proxy = b2_nullNode;  // in the broad phase while enabled and not empty
    Bounds2D fat;               // its box in the broad phase, around its bounds
  };
  struct Pair {
    ColliderId a, b;
    std::uint64_t ownerA, ownerB;
    bool aRemoved = false, bRemoved = false;
  };
  Entry* Get(ColliderId id, const char* what);
  const PlacedShape2D& Placed(Entry& e);

  void Changed(Entry& e);
  void DropProxy(Entry& e);

  std::unordered_map<ColliderId, Entry> colliders;  // node-based: an Entry stays where it is
  // Box2D's dynamic tree over the enabled colliders' bounds: a changed collider asks it which
  // colliders' boxes meet its own.
  std::unique_ptr<b2DynamicTree> tree = std::make_unique<b2DynamicTree>();
  std::vector<Pair> current;       // sorted by (a, b)
  std::vector<Pair> removedPairs;  // ended by a removal, reported at the next step
  std::vector<ColliderId> changedIds;
};

}  // namespace engine
