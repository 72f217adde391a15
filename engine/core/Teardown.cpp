/*
 * Shuts the world down once: quit hooks, then scene objects in rounds, then leftovers, then the
 * pending work and the scene list. The rounds read their roots from that list, so it must stay
 * filled until they end.
 */
#include "engine/core/Teardown.h"

#include "engine/core/EngineCore.h"

namespace engine {
namespace {
constexpr int kMaxTeardownRounds = 8;
}  // namespace

Teardown::Teardown(BehaviourList& behaviours, ObjectRegistry& objects, Destruction& destruction,
                   RoutineScheduler& routines, DelayedCalls& calls, SceneList& scenes, SceneLoading& loading)
    : behaviours(behaviours),
      objects(objects),
      destruction(destruction),
      routines(routines),
      calls(calls),
      scenes(scenes),
      loading(loading) {}

void Teardown::Run() {
  if (done) return;
  // Set before any hook runs, so a hook that calls Run again returns at once.
  done = true;
  behaviours.CallQuit();
  // An object added to an already walked scene waits for the next round; the cap ends a chain of
  // objects that keep spawning others.
  for (int round = 0; round < kMaxTeardownRounds; ++round) {
    bool any = false;
    std::vector<SceneData*> order;
    for (auto& s : scenes.Loaded()) order.push_back(s.get());
    order.push_back(scenes.Persistent());
    for (SceneData* s : order) {
      // Walks a copy, since destroying a root may change the list.
      std::vector<GameObject*> roots = s->roots;
      for (GameObject* r : roots) {
        if (r->gone) continue;
        any = true;
        destruction.DestroyObjectNow(r);
      }
    }
    if (!any) break;
  }
  // Whatever is left (templates, objects made after the last round) goes without hooks.
  objects.DeleteRemaining([this](Behaviour* b) { destruction.Forget(b); });
  routines.Clear();
  calls.Clear();
  loading.Clear();
  scenes.Clear();
}

}  // namespace engine
