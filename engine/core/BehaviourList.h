#pragma once
// The behaviours in creation order and the start queue, and the phases of the frame that call them
// in that order: start, fixed update, update, late update, pause and quit.
#include <cstddef>
#include <vector>

namespace engine {

class Behaviour;

class BehaviourList {
 public:
  // A new behaviour joins the end of the creation order.
  void Add(Behaviour* b);
  // Leaves the creation order and the start queue (its destruction, or quit).
  void Remove(Behaviour* b);
  // Its Awake ran: it starts in the first start phase that finds it enabled on an active object.
  void QueueStart(Behaviour* b);

  void RunStartPhase();
  // Once for each fixed step of the frame.
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  // The live request: a hook that changes it is seen by the later ones.
  void CallPause(const bool& paused);
  void CallQuit();
  // After the destruction step: closes the gaps once enough behaviours are gone.
  void Compact();

 private:
  // Started, enabled behaviours on active objects, in creation order.
  template <class Hook>
  void RunPhase(const char* what, Hook&& hook);

  std::vector<Behaviour*> behaviours;  // creation order; null where one was removed
  size_t removed = 0;
  std::vector<Behaviour*> pendingStart;
  std::vector<Behaviour*> startBatch, startKeep;  // the start phase's, kept to spare allocations
};

}  // namespace engine
