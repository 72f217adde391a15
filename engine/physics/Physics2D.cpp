#include "engine/physics/Physics2D.h"

#include <map>
#include <unordered_map>

#include "engine/core/EngineCore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/TriggerWorld.h"

namespace engine {
namespace {

struct Entry {
  Collider2D* collider;
  bool inWorld = false;
  std::uint64_t shapeVersion = 0;
};

struct State {
  TriggerWorld world;
  std::map<ColliderId, Entry> entries;  // ordered: the sync and OverlapPointAll walk ids in order
  std::unordered_map<const Collider2D*, ColliderId> ids;
  ColliderId nextId = 1;
};

State& S() {
  static State state;
  static StaticReset reset{[] { state = State{}; }};
  return state;
}

ColliderDesc Describe(Collider2D* c, Entry& e) {
  ColliderDesc d;
  d.shape = c->LocalShape();
  d.pose = c->WorldPose();
  d.isTrigger = c->isTrigger();
  d.enabled = c->isActiveAndEnabled();
  d.owner = static_cast<std::uint64_t>(static_cast<std::uint32_t>(c->gameObject()->GetInstanceID()));
  e.shapeVersion = c->ShapeVersion();
  return d;
}

void Sync() {
  State& s = S();
  for (auto& [id, e] : s.entries) {
    Collider2D* c = e.collider;
    if (c->IsDestroying()) {
      if (e.inWorld) s.world.Remove(id);
      e.inWorld = false;
      continue;
    }
    if (!e.inWorld) {
      // Back from a destroyed hierarchy (moved out before the destruction step).
      e.inWorld = s.world.Add(id, Describe(c, e));
      continue;
    }
    s.world.SetEnabled(id, c->isActiveAndEnabled());
    s.world.SetTrigger(id, c->isTrigger());
    s.world.SetPose(id, c->WorldPose());
    if (e.shapeVersion != c->ShapeVersion()) {
      s.world.SetShape(id, c->LocalShape());
      e.shapeVersion = c->ShapeVersion();
    }
  }
}

Collider2D* Lookup(ColliderId id) {
  auto& entries = S().entries;
  auto it = entries.find(id);
  return it == entries.end() ? nullptr : it->second.collider;
}

void Deliver(Collider2D* self, Collider2D* other, TriggerPhase phase) {
  if (!self || self->IsDestroying()) return;
  GameObject* go = self->gameObject();
  if (!go || go->IsDestroying()) return;
  // The receivers as they are now: a hook may add components meanwhile. Components are only
  // ever deleted in the destruction step, so the pointers hold for the whole physics step.
  static thread_local std::vector<Behaviour*> buffer;
  size_t first = buffer.size();  // a hook's own trigger calls may nest
  for (auto& comp : go->Components())
    if (comp->IsBehaviour()) buffer.push_back(static_cast<Behaviour*>(comp.get()));
  size_t last = buffer.size();
  Ref<Collider2D> otherRef(other);
  for (size_t i = first; i < last; ++i) {
    Behaviour* b = buffer[i];
    if (b->IsDestroying() || !b->HasAwoken()) continue;
    Collider2D* arg = otherRef.get();
    switch (phase) {
      case TriggerPhase::Enter: EngineCore::Guard("OnTriggerEnter2D", b, [&] { b->OnTriggerEnter2D(arg); }); break;
      case TriggerPhase::Stay: EngineCore::Guard("OnTriggerStay2D", b, [&] { b->OnTriggerStay2D(arg); }); break;
      case TriggerPhase::Exit: EngineCore::Guard("OnTriggerExit2D", b, [&] { b->OnTriggerExit2D(arg); }); break;
    }
  }
  buffer.resize(first);
}

}  // namespace

void Physics2D::Install(EngineCore& core) {
  core.AddPhaseHook(FramePhase::Physics, [] { Step(); });
}

void Physics2D::Register(Collider2D* collider) {
  State& s = S();
  if (!collider || s.ids.count(collider)) return;
  ColliderId id = s.nextId++;
  Entry e{collider};
  e.inWorld = s.world.Add(id, Describe(collider, e));
  s.entries.emplace(id, e);
  s.ids.emplace(collider, id);
}

void Physics2D::Unregister(Collider2D* collider) {
  State& s = S();
  auto it = s.ids.find(collider);
  if (it == s.ids.end()) return;
  ColliderId id = it->second;
  s.ids.erase(it);
  s.world.Remove(id);  // its pairs end at the next step, reported to the survivors only
  s.entries.erase(id);
}

void Physics2D::Step() {
  Sync();
  const std::vector<TriggerEvent> events = S().world.Step();
  for (const TriggerEvent& ev : events) {
    // Look the colliders up afresh: an earlier hook may have destroyed one.
    Collider2D* a = Lookup(ev.a);
    Collider2D* b = Lookup(ev.b);
    if (!ev.aRemoved) Deliver(a, b, ev.phase);
    if (!ev.bRemoved) Deliver(b, a, ev.phase);
  }
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
  Sync();
  std::vector<Collider2D*> out;
  for (ColliderId id : S().world.OverlapPointAll({point.x, point.y}))
    if (Collider2D* c = Lookup(id)) out.push_back(c);
  return out;
}

}  // namespace engine
