#pragma once
// Process-wide state (static instances, static events, caches) registers a reset here, so the
// test world can give every test a clean process.
#include <functional>

namespace engine {

class Statics {
 public:
  // Returns a token; registering is idempotent per key when a key is given.
  static void OnReset(const void* key, std::function<void()> reset);
  static void ResetAll();
};

// Registers a reset once per call site: `static engine::StaticReset r{[]{ instance = nullptr; }};`
struct StaticReset {
  explicit StaticReset(std::function<void()> reset);
};

// Process-wide state of one kind: made on first use and put back to its defaults by the reset.
//   State& S() { return engine::ResettableState<State>(); }
template <class T>
T& ResettableState() {
  static T state;
  static StaticReset reset{[] { state = T{}; }};
  return state;
}

}  // namespace engine
