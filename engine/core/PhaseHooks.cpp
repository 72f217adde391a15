/*
 * Keeps callbacks in one list under rising tokens and runs those of one phase in turn, catching
 * what each throws so that the rest still run.
 */
#include "engine/core/PhaseHooks.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

int PhaseHooks::Add(FramePhase phase, std::function<void()> hook) {
  int token = nextToken++;
  hooks.push_back(Hook{token, phase, std::move(hook)});
  return token;
}

// A token that matches no hook changes nothing. A hook removed during Run still gets its call,
// since Run works from its copy.
void PhaseHooks::Remove(int token) {
  hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [&](const Hook& h) { return h.token == token; }), hooks.end());
}

void PhaseHooks::Run(FramePhase phase) {
  // Copy: a hook may add or remove hooks.
  std::vector<std::function<void()>> fns;
  for (auto& h : hooks)
    if (h.phase == phase) fns.push_back(h.fn);
  for (auto& fn : fns) {
    try {
      fn();
    } catch (const std::exception& e) { Log::Errorf("Exception in engine step: {}", e.what()); } catch (...) {
      Log::Error("Exception in engine step");
    }
  }
}

}  // namespace engine
