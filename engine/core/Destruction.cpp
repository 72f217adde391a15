/*
 * Queues destroy requests and carries them out in Run, which calls the closing hooks, takes the
 * target out of its parent, scene or component list, and deletes it. Destroy without a delay marks
 * the target at once, while a delayed target stays unmarked until its time comes. Hooks may call
 * Destroy again, so Run works in rounds.
 */
#include "engine/core/Destruction.h"

#include <algorithm>

#include "engine/core/EngineCore.h"

namespace engine {

Destruction::Destruction(ObjectRegistry& objects, BehaviourList& behaviours, RoutineScheduler& routines,
                         DelayedCalls& calls)
    : objects(objects), behaviours(behaviours), routines(routines), calls(calls) {}

void Destruction::Destroy(Object* target, float delay, int64_t nowNs) {
  if (!target) return;
  // A delay of 0.5 at nowNs 2,000,000,000 falls due at 2,500,000,000; the first Run whose nowNs
  // reaches that takes it.
  if (delay > 0.f) {
    queue.push_back(DestroyRequest{Ref<Object>(target), nowNs + FrameClock::SecondsToNs(delay), true});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    if (go->gone) return;
    go->destroyRequested = true;
    GameObject* parent = go->ParentObject();
    objects.MarkDestroying(go, parent && parent->IsDestroying());
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    if (dynamic_cast<Transform*>(c)) {
      Log::Warningf("Cannot destroy the transform of '{}'; destroy the object instead", c->name());
      return;
    }
    c->destroyRequested = true;
    if (auto* b = AsBehaviour(c)) { calls.Cancel(b, nullptr); }
  }
  queue.push_back(DestroyRequest{Ref<Object>(target), nowNs, false});
}

void Destruction::Forget(Behaviour* b) {
  routines.StopAll(b);
  calls.Cancel(b, nullptr);
  behaviours.Remove(b);
}

void Destruction::DestroyObjectNow(GameObject* root) {
  if (root->gone) return;
  objects.HierarchyChanged();
  std::vector<GameObject*> tree;
  root->VisitTree(true, [&](const GameObject* g) {
    tree.push_back(const_cast<GameObject*>(g));
    return true;
  });
  // The whole tree is flagged before any hook runs, so a hook that calls Destroy without a delay
  // on an object of this tree returns early instead of queueing it.
  for (GameObject* g : tree) g->gone = true;
  // Hooks: parents before children.
  for (GameObject* g : tree) {
    // The count is taken first, so components that a hook adds to this object get no OnDisable or
    // OnDestroy here.
    size_t n = g->components.size();
    for (size_t i = 0; i < n; ++i) {
      auto* b = AsBehaviour(g->components[i].get());
      if (!b) continue;
      routines.StopAll(b);
      if (b->enableCalled) {
        b->enableCalled = false;
        EngineCore::Guard("OnDisable", b, [&] { b->OnDisable(); });
      }
      if (b->awoken) EngineCore::Guard("OnDestroy", b, [&] { b->OnDestroy(); });
    }
  }
  // Detach the root from its parent or scene.
  Transform* t = root->transform();
  if (t->parentTransform) {
    auto& siblings = t->parentTransform->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), t), siblings.end());
    t->parentTransform = nullptr;
  } else {
    objects.RemoveRoot(root);
  }
  // Done after all the hooks, since an OnDisable or OnDestroy may have started routines or delayed
  // calls for a behaviour about to be deleted.
  for (GameObject* g : tree) {
    for (auto& c : g->components)
      if (auto* b = AsBehaviour(c.get())) Forget(b);
  }
  // Reverse order deletes children before their parents.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) objects.Delete(*it);
}

void Destruction::DestroyComponentNow(Component* c) {
  objects.HierarchyChanged();
  GameObject* go = c->gameObject();
  auto* b = AsBehaviour(c);
  if (b) {
    routines.StopAll(b);
    if (b->enableCalled) {
      b->enableCalled = false;
      EngineCore::Guard("OnDisable", b, [&] { b->OnDisable(); });
    }
    if (b->awoken) EngineCore::Guard("OnDestroy", b, [&] { b->OnDestroy(); });
    Forget(b);
  }
  auto& comps = go->components;
  for (auto it = comps.begin(); it != comps.end(); ++it) {
    if (it->get() == c) {
      // The component leaves the list before its destructor runs, at the end of this scope.
      std::unique_ptr<Component> doomed = std::move(*it);
      comps.erase(it);
      return;  // deleted here
    }
  }
}

void Destruction::Run(int64_t nowNs) {
  // Each round takes what is due, and requests made by its hooks land in queue for the next one.
  // After 64 rounds the rest waits for the next Run.
  for (int round = 0; round < 64; ++round) {
    std::vector<DestroyRequest> due;
    std::vector<DestroyRequest> later;
    for (auto& r : queue) {
      if (!r.delayed || r.dueNs <= nowNs)
        due.push_back(r);
      else
        later.push_back(r);
    }
    queue.swap(later);
    if (due.empty()) break;
    for (auto& r : due) {
      Object* obj = r.target.get();
      // Empty when an earlier request, or the destruction of its parent, has already deleted the
      // target.
      if (!obj) continue;
      if (r.delayed) {
        // The delay has run out: this is the Destroy call, taking effect at once.
        r.delayed = false;
        if (auto* go = dynamic_cast<GameObject*>(obj)) {
          go->destroyRequested = true;
          GameObject* parent = go->ParentObject();
          objects.MarkDestroying(go, parent && parent->IsDestroying());
        } else if (auto* c = dynamic_cast<Component*>(obj)) {
          if (dynamic_cast<Transform*>(c)) continue;
          c->destroyRequested = true;
        }
      }
      if (auto* go = dynamic_cast<GameObject*>(obj)) {
        if (!go->gone && go->IsDestroying()) DestroyObjectNow(go);
      } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (c->gameObject() && !c->gameObject()->gone) DestroyComponentNow(c);
      }
    }
  }
  behaviours.Compact();
}

}  // namespace engine
