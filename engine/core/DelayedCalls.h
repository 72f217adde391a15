#pragma once
// Delayed calls by name (Invoke, InvokeRepeating) in game time: the k-th call of a repeating one
// is due at start + delay + k × rate, so nothing drifts. The pending calls are kept in order of
// their due time: those made in that order (calls with the same delay) in a queue, the others in a
// heap, so a frame costs what falls due in it however many calls wait; each behaviour counts its
// pending calls, so a cancel skips the lists for one that has none.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_set>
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
  void Clear();

 private:
  struct InvokeEntry {
    Behaviour* target;
    std::shared_ptr<detail::Life> life;
    const std::string* method;  // in names
    int64_t startNs;
    int64_t rateNs;  // < 0: once
    int64_t k;
    int64_t dueNs;
    uint64_t seq;
    bool cancelled;
  };
  // Ordering for the heap: the later entry sorts first, ties by the order the calls were made.
  static bool Later(const InvokeEntry& x, const InvokeEntry& y) {
    return x.dueNs != y.dueNs ? x.dueNs > y.dueNs : x.seq > y.seq;
  }
  void Push(InvokeEntry e);
  // Null when nothing is pending.
  const InvokeEntry* Earliest() const;
  InvokeEntry PopEarliest();
  // One call of a live behaviour leaves.
  static void Forget(Behaviour* b);
  const std::string* NameOf(const std::string& method);
  void SweepCancelled();

  std::deque<InvokeEntry> inOrder;        // earliest first
  std::vector<InvokeEntry> heap;          // the others, a heap by Later
  std::vector<InvokeEntry> deferred;      // due, but made during this frame's run
  std::unordered_set<std::string> names;  // method names, stored once
  const std::string* lastName = nullptr;
  size_t cancelledInHeap = 0;
  uint64_t invokeSeq = 0;
};

}  // namespace engine
