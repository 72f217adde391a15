#include "engine/core/DelayedCalls.h"

#include <algorithm>

#include "engine/core/EngineCore.h"

namespace engine {
namespace {
bool IsGone(const std::shared_ptr<detail::Life>& life) { return !life || !life->ptr; }
}  // namespace

void DelayedCalls::Push(InvokeEntry e) {
  if (inOrder.empty() || !Later(inOrder.back(), e)) {
    inOrder.push_back(std::move(e));
    return;
  }
  heap.push_back(std::move(e));
  std::push_heap(heap.begin(), heap.end(), Later);
}

const DelayedCalls::InvokeEntry* DelayedCalls::Earliest() const {
  if (heap.empty()) return inOrder.empty() ? nullptr : &inOrder.front();
  if (inOrder.empty() || Later(inOrder.front(), heap.front())) return &heap.front();
  return &inOrder.front();
}

DelayedCalls::InvokeEntry DelayedCalls::PopEarliest() {
  if (!heap.empty() && Earliest() == &heap.front()) {
    std::pop_heap(heap.begin(), heap.end(), Later);
    InvokeEntry e = std::move(heap.back());
    heap.pop_back();
    return e;
  }
  InvokeEntry e = std::move(inOrder.front());
  inOrder.pop_front();
  return e;
}

void DelayedCalls::Forget(Behaviour* b) {
  if (b->pendingInvokes > 0) --b->pendingInvokes;
}

// A behaviour mostly invokes one method again and again: the last name is tried first.
const std::string* DelayedCalls::NameOf(const std::string& method) {
  if (!lastName || *lastName != method) lastName = &*names.insert(method).first;
  return lastName;
}

void DelayedCalls::Add(Behaviour* b, const std::string& method, float delay, float rate, int64_t nowNs) {
  InvokeEntry e;
  e.target = b;
  e.life = b->Life();
  e.method = NameOf(method);
  e.startNs = nowNs + FrameClock::SecondsToNs(std::max(0.f, delay));
  e.rateNs = rate > 0.f ? FrameClock::SecondsToNs(rate) : -1;
  e.k = 0;
  e.dueNs = e.startNs;
  e.seq = ++invokeSeq;
  e.cancelled = false;
  ++b->pendingInvokes;
  Push(std::move(e));
}

void DelayedCalls::Cancel(const Behaviour* b, const std::string* method) {
  if (b->pendingInvokes == 0) return;
  const auto cancel = [&](InvokeEntry& e) {
    // A gone behaviour's call at the same address is not this one's (it never fires anyway).
    if (e.cancelled || e.target != b || IsGone(e.life) || (method && *e.method != *method)) return;
    e.cancelled = true;
    ++cancelledInHeap;
    Forget(e.target);
  };
  std::for_each(inOrder.begin(), inOrder.end(), cancel);
  std::for_each(heap.begin(), heap.end(), cancel);
  SweepCancelled();
}

bool DelayedCalls::IsInvoking(const Behaviour* b, const std::string* method) const {
  if (b->pendingInvokes == 0) return false;
  const auto live = [&](const InvokeEntry& e) {
    return !e.cancelled && e.target == b && !IsGone(e.life) && (!method || *e.method == *method);
  };
  return std::any_of(inOrder.begin(), inOrder.end(), live) || std::any_of(heap.begin(), heap.end(), live);
}

// Cancelled calls leave when they come due; once they are half the pending ones they go at once.
void DelayedCalls::SweepCancelled() {
  if (cancelledInHeap < 64 || cancelledInHeap * 2 < inOrder.size() + heap.size()) return;
  const auto cancelled = [](const InvokeEntry& e) { return e.cancelled; };
  std::erase_if(inOrder, cancelled);
  std::erase_if(heap, cancelled);
  std::make_heap(heap.begin(), heap.end(), Later);
  cancelledInHeap = 0;
}

void DelayedCalls::Run(int64_t nowNs) {
  const uint64_t lastSeq = invokeSeq;
  // What is due fires earliest first, ties in the order the calls were made; a repeating call that
  // falls due again goes back in and may fire again. Calls made meanwhile wait for the next frame.
  for (int guard = 0; guard < 100000; ++guard) {
    const InvokeEntry* next = Earliest();
    if (!next || next->dueNs > nowNs) break;
    InvokeEntry e = PopEarliest();
    if (e.cancelled) {
      --cancelledInHeap;
      continue;
    }
    if (e.seq > lastSeq) {
      deferred.push_back(std::move(e));
      continue;
    }
    Behaviour* target = e.target;
    if (IsGone(e.life)) continue;
    if (target->IsDestroying()) {
      Forget(target);
      continue;
    }
    const std::string& method = *e.method;
    if (e.rateNs < 0) {
      Forget(target);
    } else {
      ++e.k;
      e.dueNs = e.startNs + e.k * e.rateNs;
      Push(std::move(e));
    }
    if (!target->CallByName(method))
      Log::Warningf("Trying to Invoke method: {}.{} couldn't be called.", target->TypeName(), method);
  }
  for (InvokeEntry& e : deferred) Push(std::move(e));
  deferred.clear();
}

void DelayedCalls::Clear() {
  inOrder.clear();
  heap.clear();
  deferred.clear();
  cancelledInHeap = 0;
}

}  // namespace engine
