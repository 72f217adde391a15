#include "engine/physics/TriggerWorld.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
bool PairLess(ColliderId a1, ColliderId b1, ColliderId a2, ColliderId b2) { return a1 != a2 ? a1 < a2 : b1 < b2; }
}  // namespace

bool TriggerWorld::Add(ColliderId id, ColliderDesc desc) {
  if (colliders.count(id)) {
    Log::Warningf("Collider {} is already registered", id);
    return false;
  }
  colliders.emplace(id, Entry{std::move(desc), {}, true});
  return true;
}

void TriggerWorld::Remove(ColliderId id) {
  if (!colliders.erase(id)) return;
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
  }
}

void TriggerWorld::SetShape(ColliderId id, Shape2D shape) {
  if (Entry* e = Get(id, "SetShape")) {
    e->desc.shape = std::move(shape);
    e->dirty = true;
  }
}

void TriggerWorld::SetTrigger(ColliderId id, bool isTrigger) {
  if (Entry* e = Get(id, "SetTrigger")) e->desc.isTrigger = isTrigger;
}

void TriggerWorld::SetEnabled(ColliderId id, bool enabled) {
  if (Entry* e = Get(id, "SetEnabled")) e->desc.enabled = enabled;
}

const PlacedShape2D& TriggerWorld::Placed(Entry& e) {
  if (e.dirty) {
    e.placed = e.desc.shape.Place(e.desc.pose);
    e.dirty = false;
  }
  return e.placed;
}

std::vector<TriggerEvent> TriggerWorld::Step() {
  // Broad phase: sort and sweep over the bounds of enabled, non-empty colliders.
  struct Proxy {
    ColliderId id;
    Entry* entry;
    Bounds2D bounds;
  };
  std::vector<Proxy> proxies;
  proxies.reserve(colliders.size());
  for (auto& [id, e] : colliders) {
    if (!e.desc.enabled) continue;
    const PlacedShape2D& placed = Placed(e);
    if (!placed.Empty()) proxies.push_back({id, &e, placed.Bounds()});
  }
  // Sweep along the axis where the colliders spread more, so fewer bounds share a stretch of it.
  glm::vec2 lo{0.0f, 0.0f}, hi{0.0f, 0.0f};
  for (size_t i = 0; i < proxies.size(); ++i) {
    const glm::vec2 c = (proxies[i].bounds.min + proxies[i].bounds.max) * 0.5f;
    lo = i == 0 ? c : glm::vec2(std::min(lo.x, c.x), std::min(lo.y, c.y));
    hi = i == 0 ? c : glm::vec2(std::max(hi.x, c.x), std::max(hi.y, c.y));
  }
  const int axis = hi.y - lo.y > hi.x - lo.x ? 1 : 0;
  std::sort(proxies.begin(), proxies.end(), [axis](const Proxy& l, const Proxy& r) {
    return l.bounds.min[axis] != r.bounds.min[axis] ? l.bounds.min[axis] < r.bounds.min[axis] : l.id < r.id;
  });

  std::vector<Pair> found;
  for (size_t i = 0; i < proxies.size(); ++i) {
    const Proxy& p = proxies[i];
    for (size_t j = i + 1; j < proxies.size() && proxies[j].bounds.min[axis] <= p.bounds.max[axis]; ++j) {
      const Proxy& q = proxies[j];
      const ColliderDesc& dp = p.entry->desc;
      const ColliderDesc& dq = q.entry->desc;
      if (!dp.isTrigger && !dq.isTrigger) continue;
      if (dp.owner != 0 && dp.owner == dq.owner) continue;
      if (!p.bounds.Overlaps(q.bounds)) continue;
      if (!p.entry->placed.Overlaps(q.entry->placed)) continue;
      if (p.id < q.id)
        found.push_back({p.id, q.id, dp.owner, dq.owner});
      else
        found.push_back({q.id, p.id, dq.owner, dp.owner});
    }
  }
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
  current.clear();
  removedPairs.clear();
}

}  // namespace engine
