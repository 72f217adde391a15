#include "engine/physics/TriggerWorld.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
bool PairLess(ColliderId a1, ColliderId b1, ColliderId a2, ColliderId b2) { return a1 != a2 ? a1 < a2 : b1 < b2; }

bool Within(const Bounds2D& inner, const Bounds2D& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

// The box a collider keeps in the tree: its bounds and a margin, so a collider dragged a few pixels
// a step stays where it is in the tree (Box2D's own margin, 0.1 of a unit, is made for metres).
Bounds2D Fattened(const Bounds2D& b) {
  const glm::vec2 margin = glm::vec2(8.0f) + 0.1f * (b.max - b.min);
  return {b.min - margin, b.max + margin};
}
}  // namespace

bool TriggerWorld::Add(ColliderId id, ColliderDesc desc) {
  if (colliders.count(id)) {
    Log::Warningf("Collider {} is already registered", id);
    return false;
  }
  Changed(colliders.emplace(id, Entry{id, std::move(desc), {}}).first->second);
  return true;
}

void TriggerWorld::Changed(Entry& e) {
  if (e.changed) return;
  e.changed = true;
  changedIds.push_back(e.id);
}

void TriggerWorld::DropProxy(Entry& e) {
  if (e.proxy == b2_nullNode) return;
  tree->DestroyProxy(e.proxy);
  e.proxy = b2_nullNode;
}

void TriggerWorld::Remove(ColliderId id) {
  auto found = colliders.find(id);
  if (found == colliders.end()) return;
  DropProxy(found->second);
  colliders.erase(found);
  for (auto it = current.begin(); it != current.end();) {
    if (it->a == id || it->b == id) {
      Pair p = *it;
      p.aRemoved = p.aRemoved || p.a == id;
      p.bRemoved = p.bRemoved || p.b == id;
      removedPairs.push_back(p);
      it = current.erase(it);
    } else {
      ++it;
    }
  }
  // The other side may go too before the step: flag it in pairs already ended by a removal.
  for (Pair& p : removedPairs) {
    if (p.a == id) p.aRemoved = true;
    if (p.b == id) p.bRemoved = true;
  }
}

const ColliderDesc* TriggerWorld::Find(ColliderId id) const {
  auto it = colliders.find(id);
  return it == colliders.end() ? nullptr : &it->second.desc;
}

TriggerWorld::Entry* TriggerWorld::Get(ColliderId id, const char* what) {
  auto it = colliders.find(id);
  if (it == colliders.end()) {
    Log::Warningf("{}: no collider {}", what, id);
    return nullptr;
  }
  return &it->second;
}

void TriggerWorld::SetPose(ColliderId id, const Pose2D& pose) {
  if (Entry* e = Get(id, "SetPose"); e && !(e->desc.pose == pose)) {
    e->desc.pose = pose;
    e->dirty = true;
    Changed(*e);
  }
}

void TriggerWorld::SetShape(ColliderId id, Shape2D shape) {
  if (Entry* e = Get(id, "SetShape")) {
    e->desc.shape = std::move(shape);
    e->dirty = true;
    Changed(*e);
  }
}

void TriggerWorld::SetTrigger(ColliderId id, bool isTrigger) {
  if (Entry* e = Get(id, "SetTrigger"); e && e->desc.isTrigger != isTrigger) {
    e->desc.isTrigger = isTrigger;
    Changed(*e);
  }
}

void TriggerWorld::SetEnabled(ColliderId id, bool enabled) {
  if (Entry* e = Get(id, "SetEnabled"); e && e->desc.enabled != enabled) {
    e->desc.enabled = enabled;
    Changed(*e);
  }
}

const PlacedShape2D& TriggerWorld::Placed(Entry& e) {
  if (e.dirty) {
    e.placed = e.desc.shape.Place(e.desc.pose);
    e.dirty = false;
  }
  return e.placed;
}

std::vector<TriggerEvent> TriggerWorld::Step() {
  // Broad phase (Box2D's dynamic tree over the bounds of enabled, non-empty colliders), as Box2D's
  // own broad phase runs it: only colliders changed since the last step (added, moved, reshaped,
  // switched) are placed again and look for their pairs; a pair of two unchanged colliders goes
  // on as it was. The step costs about the changed colliders, not the square of all of them.
  std::vector<Entry*> changed;
  for (ColliderId id : changedIds) {
    auto it = colliders.find(id);
    if (it == colliders.end() || !it->second.changed) continue;  // removed, or listed twice
    Entry& e = it->second;
    e.changed = false;
    e.querying = true;
    changed.push_back(&e);
    if (!e.desc.enabled || Placed(e).Empty()) {
      DropProxy(e);
      continue;
    }
    const Bounds2D& b = e.placed.Bounds();
    if (e.proxy != b2_nullNode && Within(b, e.fat)) continue;  // still inside its box in the tree
    e.fat = Fattened(b);
    const b2AABB box{{e.fat.min.x, e.fat.min.y}, {e.fat.max.x, e.fat.max.y}};
    if (e.proxy == b2_nullNode)
      e.proxy = tree->CreateProxy(box, &e);
    else
      tree->MoveProxy(e.proxy, box, b2Vec2(0.0f, 0.0f));
  }
  changedIds.clear();

  std::vector<Pair> found;
  for (const Pair& p : current)
    if (!colliders.at(p.a).querying && !colliders.at(p.b).querying) found.push_back(p);

  struct Query {
    const b2DynamicTree* tree;
    const Entry* asking;
    std::vector<Pair>* found;
    bool QueryCallback(int32 proxy) {
      const Entry* other = static_cast<const Entry*>(tree->GetUserData(proxy));
      // Two changed colliders pair once, found from the lower id.
      if (other == asking || (other->querying && other->id < asking->id)) return true;
      const ColliderDesc& da = asking->desc;
      const ColliderDesc& d = other->desc;
      if (!da.isTrigger && !d.isTrigger) return true;
      if (da.owner != 0 && da.owner == d.owner) return true;
      if (!asking->placed.Bounds().Overlaps(other->placed.Bounds())) return true;  // the tree's boxes are fat
      if (!asking->placed.Overlaps(other->placed)) return true;
      if (asking->id < other->id)
        found->push_back({asking->id, other->id, da.owner, d.owner});
      else
        found->push_back({other->id, asking->id, d.owner, da.owner});
      return true;
    }
  };
  for (const Entry* e : changed) {
    if (e->proxy == b2_nullNode) continue;  // disabled or empty: its pairs end
    Query query{tree.get(), e, &found};
    const Bounds2D& b = e->placed.Bounds();
    tree->Query(&query, b2AABB{{b.min.x, b.min.y}, {b.max.x, b.max.y}});
  }
  for (Entry* e : changed) e->querying = false;
  auto byIds = [](const Pair& l, const Pair& r) { return PairLess(l.a, l.b, r.a, r.b); };
  std::sort(found.begin(), found.end(), byIds);

  std::vector<TriggerEvent> exits, enters, stays;
  auto event = [](TriggerPhase phase, const Pair& p) {
    return TriggerEvent{phase, p.a, p.b, p.ownerA, p.ownerB, p.aRemoved, p.bRemoved};
  };
  for (const Pair& p : removedPairs) exits.push_back(event(TriggerPhase::Exit, p));
  // Both lists are sorted: one merge pass splits them into ended, new and continuing pairs.
  size_t i = 0, j = 0;
  while (i < current.size() || j < found.size()) {
    if (j == found.size() || (i < current.size() && byIds(current[i], found[j]))) {
      exits.push_back(event(TriggerPhase::Exit, current[i++]));
    } else if (i == current.size() || byIds(found[j], current[i])) {
      enters.push_back(event(TriggerPhase::Enter, found[j++]));
    } else {
      stays.push_back(event(TriggerPhase::Stay, found[j]));
      ++i;
      ++j;
    }
  }
  std::sort(exits.begin(), exits.end(),
            [](const TriggerEvent& l, const TriggerEvent& r) { return PairLess(l.a, l.b, r.a, r.b); });

  removedPairs.clear();
  current = std::move(found);
  std::vector<TriggerEvent> out;
  out.reserve(exits.size() + enters.size() + stays.size());
  out.insert(out.end(), exits.begin(), exits.end());
  out.insert(out.end(), enters.begin(), enters.end());
  out.insert(out.end(), stays.begin(), stays.end());
  return out;
}

std::vector<ColliderId> TriggerWorld::OverlapPointAll(glm::vec2 point) {
  std::vector<ColliderId> ids;
  for (auto& [id, e] : colliders)
    if (e.desc.enabled && Placed(e).Contains(point)) ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::vector<std::pair<ColliderId, ColliderId>> TriggerWorld::Pairs() const {
  std::vector<std::pair<ColliderId, ColliderId>> out;
  for (const Pair& p : current) out.emplace_back(p.a, p.b);
  return out;
}

void TriggerWorld::Clear() {
  colliders.clear();
  changedIds.clear();
  tree = std::make_unique<b2DynamicTree>();
  current.clear();
  removedPairs.clear();
}

}  // namespace engine
