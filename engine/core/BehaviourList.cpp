#include "engine/core/BehaviourList.h"

#include <algorithm>

#include "engine/core/EngineCore.h"

namespace engine {

void BehaviourList::Add(Behaviour* b) {
  b->listIndex = behaviours.size();
  behaviours.push_back(b);
}

void BehaviourList::Remove(Behaviour* b) {
  if (b->listIndex < behaviours.size() && behaviours[b->listIndex] == b) {
    behaviours[b->listIndex] = nullptr;
    ++removed;
  }
  b->listIndex = SIZE_MAX;
  if (b->queuedForStart) {
    b->queuedForStart = false;
    pendingStart.erase(std::remove(pendingStart.begin(), pendingStart.end(), b), pendingStart.end());
  }
}

void BehaviourList::QueueStart(Behaviour* b) {
  b->queuedForStart = true;
  pendingStart.push_back(b);
}

void BehaviourList::RunStartPhase() {
  if (pendingStart.empty()) return;
  const auto byCreation = [](Behaviour* a, Behaviour* b) { return a->CreationOrder() < b->CreationOrder(); };
  // The batch and the kept ones live in members, and a queue that is in order is not sorted
  // again: behaviours that cannot start yet (disabled ones) wait in it frame after frame.
  startBatch.swap(pendingStart);
  if (!std::is_sorted(startBatch.begin(), startBatch.end(), byCreation))
    std::sort(startBatch.begin(), startBatch.end(), byCreation);
  startKeep.clear();
  for (size_t i = 0; i < startBatch.size(); ++i) {
    Behaviour* b = startBatch[i];
    if (!b || !b->queuedForStart) continue;  // forgotten meanwhile
    if (b->IsDestroying()) continue;
    if (!b->enabledFlag || !b->gameObject()->activeInHierarchy()) {
      startKeep.push_back(b);
      continue;
    }
    b->queuedForStart = false;
    b->started = true;
    EngineCore::Guard("Start", b, [&] { b->Start(); });
  }
  startBatch.clear();
  // Those that could not start yet wait ahead of the ones queued during this phase.
  std::erase_if(startKeep, [](Behaviour* b) { return !b->queuedForStart; });
  pendingStart.insert(pendingStart.begin(), startKeep.begin(), startKeep.end());
  if (!std::is_sorted(pendingStart.begin(), pendingStart.end(), byCreation))
    std::stable_sort(pendingStart.begin(), pendingStart.end(), byCreation);
}

// Inline (a template over the hook) so the per-frame loops cost what a hand-written loop does.
template <class Hook>
void BehaviourList::RunPhase(const char* what, Hook&& hook) {
  size_t n = behaviours.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours[i];
    if (!b || !b->started || !b->enabledFlag || b->IsDestroying() || !b->gameObject()->activeInHierarchy()) continue;
    EngineCore::Guard(what, b, [&] { hook(b); });
  }
}

void BehaviourList::RunFixedUpdate() {
  RunPhase("FixedUpdate", [](Behaviour* b) { b->FixedUpdate(); });
}
void BehaviourList::RunUpdate() {
  RunPhase("Update", [](Behaviour* b) { b->Update(); });
}
void BehaviourList::RunLateUpdate() {
  RunPhase("LateUpdate", [](Behaviour* b) { b->LateUpdate(); });
}

void BehaviourList::CallPause(const bool& paused) {
  std::vector<Behaviour*> list = behaviours;
  for (Behaviour* b : list) {
    if (!b || b->IsDestroying() || !b->awoken) continue;
    EngineCore::Guard("OnApplicationPause", b, [&] { b->OnApplicationPause(paused); });
  }
}

void BehaviourList::CallQuit() {
  std::vector<Behaviour*> list = behaviours;
  for (Behaviour* b : list) {
    if (!b || !b->awoken || b->listIndex == SIZE_MAX) continue;
    EngineCore::Guard("OnApplicationQuit", b, [&] { b->OnApplicationQuit(); });
  }
}

void BehaviourList::Compact() {
  if (removed < 64 && removed * 4 < behaviours.size()) return;
  size_t w = 0;
  for (size_t r = 0; r < behaviours.size(); ++r) {
    if (!behaviours[r]) continue;
    behaviours[w] = behaviours[r];
    behaviours[w]->listIndex = w;
    ++w;
  }
  behaviours.resize(w);
  removed = 0;
}

}  // namespace engine
