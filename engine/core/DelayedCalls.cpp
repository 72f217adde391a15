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
  const uint64_t lastSeq = invokeSeq;
  // What is due goes into a heap, earliest first, ties in the order the calls were made; a
  // repeating call that falls due again goes back in. Calls made meanwhile wait for the next frame.
  // Entries are reached by index: a call may add entries, which can move them.
  const auto later = [this](size_t a, size_t b) {
    const InvokeEntry &x = invokes[a], &y = invokes[b];
    return x.dueNs != y.dueNs ? x.dueNs > y.dueNs : x.seq > y.seq;
  };
  due.clear();
  size_t dead = 0;
  for (size_t i = 0; i < invokes.size(); ++i) {
    const InvokeEntry& e = invokes[i];
    if (e.cancelled || IsGone(e.life))
      ++dead;
    else if (e.seq <= lastSeq && e.dueNs <= nowNs)
      due.push_back(i);
  }
  std::make_heap(due.begin(), due.end(), later);
  for (int guard = 0; guard < 100000 && !due.empty(); ++guard) {
    std::pop_heap(due.begin(), due.end(), later);
    const size_t i = due.back();
    due.pop_back();
    InvokeEntry& e = invokes[i];
    if (e.cancelled) continue;  // by a call that came before it in this frame
    if (IsGone(e.life) || e.target->IsDestroying()) {
      e.cancelled = true;
      ++dead;
      continue;
    }
    Behaviour* target = e.target;
    std::string method = e.method;
    if (e.rateNs < 0) {
      e.cancelled = true;
      ++dead;
    } else {
      ++e.k;
      e.dueNs = e.startNs + e.k * e.rateNs;
      if (e.dueNs <= nowNs) {
        due.push_back(i);
        std::push_heap(due.begin(), due.end(), later);
      }
    }
    if (!target->CallByName(method))
      Log::Warningf("Trying to Invoke method: {}.{} couldn't be called.", target->TypeName(), method);
  }
  // Spent entries are swept once they are a quarter of the list, so a frame that fires a few of
  // many pending calls does not move all the others.
  if (dead * 4 >= invokes.size())
    invokes.erase(std::remove_if(invokes.begin(), invokes.end(),
                                 [](const InvokeEntry& e) { return e.cancelled || IsGone(e.life); }),
                  invokes.end());
}

}  // namespace engine
