#pragma once
// Finding and calling event handlers on objects.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EngineCore.h"
#include "engine/core/GameObject.h"

namespace engine {

class ExecuteEvents {
 public:
  // A component takes events while it lives, and (a behaviour) while enabled on an active object.
  static bool ShouldSend(const Component* c) {
    if (!c || c->IsDestroying()) return false;
    if (auto* b = dynamic_cast<const Behaviour*>(c)) return b->isActiveAndEnabled();
    return c->gameObject() && c->gameObject()->activeInHierarchy();
  }

  template <class H>
  static bool HasHandler(const GameObject* go) {
    if (!go) return false;
    for (auto& c : go->Components())
      if (dynamic_cast<H*>(c.get()) && ShouldSend(c.get())) return true;
    return false;
  }

  // The nearest object from go upward with a live handler of H.
  template <class H>
  static GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->ParentObject())
      if (HasHandler<H>(g)) return g;
    return nullptr;
  }

  // Calls fn on every handler of H on go, in attachment order, each only if it still takes
  // events at that moment. Exceptions are logged and end only that handler's call.
  template <class H, class F>
  static bool Execute(GameObject* go, F&& fn) {
    if (!go) return false;
    std::vector<Ref<Component>> targets;
    for (auto& c : go->Components())
      if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    bool any = false;
    for (auto& ref : targets) {
      Component* c = ref.get();
      if (!ShouldSend(c)) continue;
      any = true;
      EngineCore::Guard("UI event", c, [&] { fn(*dynamic_cast<H*>(c)); });
    }
    return any;
  }
};

}  // namespace engine
