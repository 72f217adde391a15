#include "engine/core/DelayedCalls.h"

#include <algorithm>

#include "engine/core/EngineCore.h"

namespace engine {
namespace {
bool IsGone(const std::shared_ptr<detail::Life>& life) { return !life || !life->ptr; }
}  // namespace

void DelayedCalls::Add(Behaviour* b, const std::string& method, float delay, float rate, int64_t nowNs) {
  InvokeEntry e;
  e.target = b;
  e.life = b->Life();
  e.method = method;
  e.startNs = nowNs + FrameClock::SecondsToNs(std::max(0.f, delay));
  e.rateNs = rate > 0.f ? FrameClock::SecondsToNs(rate) : -1;
  e.k = 0;
  e.dueNs = e.startNs;
  e.seq = ++invokeSeq;
  e.cancelled = false;
  invokes.push_back(std::move(e));
}

void DelayedCalls::Cancel(const Behaviour* b, const std::string* method) {
  for (auto& e : invokes)
    if (e.target == b && (!method || e.method == *method)) e.cancelled = true;
}

bool DelayedCalls::IsInvoking(const Behaviour* b, const std::string* method) const {
  for (auto& e : invokes)
    if (!e.cancelled && e.target == b && !IsGone(e.life) && (!method || e.method == *method)) return true;
  return false;
}

void DelayedCalls::Run(int64_t nowNs) {
  if (invokes.empty()) return;
  uint64_t lastSeq = invokeSeq;
  // Fire what is due, earliest first; a repeating call that falls due several times fires each time.
  for (int guard = 0; guard < 100000; ++guard) {
    InvokeEntry* next = nullptr;
    for (auto& e : invokes) {
      if (e.cancelled || e.seq > lastSeq || e.dueNs > nowNs) continue;
      if (!next || e.dueNs < next->dueNs || (e.dueNs == next->dueNs && e.seq < next->seq)) next = &e;
    }
    if (!next) break;
    InvokeEntry& e = *next;
    if (IsGone(e.life) || e.target->IsDestroying()) {
      e.cancelled = true;
      continue;
    }
    Behaviour* target = e.target;
    std::string method = e.method;
    if (e.rateNs < 0) {
      e.cancelled = true;
    } else {
      ++e.k;
      e.dueNs = e.startNs + e.k * e.rateNs;
    }
    // The entry may move when the call adds more; nothing below touches it.
    if (!target->CallByName(method))
      Log::Warningf("Trying to Invoke method: {}.{} couldn't be called.", target->TypeName(), method);
  }
  invokes.erase(std::remove_if(invokes.begin(), invokes.end(),
                               [](const InvokeEntry& e) { return e.cancelled || IsGone(e.life); }),
                invokes.end());
}

}  // namespace engine
