#pragma once
// Delayed calls by name (Invoke, InvokeRepeating) in game time: the k-th call of a repeating one
// is due at start + delay + k × rate, so nothing drifts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;

class DelayedCalls {
 public:
  // rate <= 0: once.
  void Add(Behaviour* b, const std::string& method, float delay, float rate, int64_t nowNs);
  // method null: every call of the behaviour.
  void Cancel(const Behaviour* b, const std::string* method);
  bool IsInvoking(const Behaviour* b, const std::string* method) const;
  // The frame's delayed calls, after its routines: what is due by nowNs fires, earliest first.
  void Run(int64_t nowNs);
  // Quit.
  void Clear() { invokes.clear(); }

 private:
  struct InvokeEntry {
    Behaviour* target;
    std::shared_ptr<detail::Life> life;
    std::string method;
    int64_t startNs;
    int64_t rateNs;  // < 0: once
    int64_t k;
    int64_t dueNs;
    uint64_t seq;
    bool cancelled;
  };
  std::vector<InvokeEntry> invokes;
  std::vector<size_t> due;  // Run's heap, kept to spare an allocation per frame
  uint64_t invokeSeq = 0;
};

}  // namespace engine
