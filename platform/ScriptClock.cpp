/*
 * Keeps delayed work in an unsorted list against a clock that moves only in Advance. Due work is
 * posted to the main-thread queue, not run here.
 */
#include "platform/ScriptClock.h"

#include <algorithm>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/core/Statics.h"

namespace platform {
namespace {
struct Item {
  double due;
  int id;
  std::function<void()> work;
};
struct State {
  double now = 0;
  int nextId = 1;
  std::vector<Item> items;
};
State& S() { return engine::ResettableState<State>(); }
}  // namespace

double ScriptClock::Now() { return S().now; }

int ScriptClock::After(double seconds, std::function<void()> work) {
  auto& s = S();
  int id = s.nextId++;
  // Work posted at once never enters items, so Cancel can't stop it and Pending doesn't count it.
  if (seconds <= 0) {
    engine::MainThread::Post(std::move(work));
    return id;
  }
  s.items.push_back({s.now + seconds, id, std::move(work)});
  return id;
}

void ScriptClock::Cancel(int id) {
  auto& items = S().items;
  std::erase_if(items, [id](const Item& i) { return i.id == id; });
}

void ScriptClock::Advance(double seconds) {
  auto& s = S();
  // Zero or negative steps leave the time as it is; the clock never runs backwards.
  if (seconds > 0) s.now += seconds;
  // Stable by due time, then by scheduling order, so equal latencies keep their order.
  std::vector<Item> due;
  std::vector<Item> later;
  // The tolerance absorbs rounding: ten steps of 0.1 add up to slightly less than 1.0, yet work
  // due at 1.0 must run then.
  for (auto& i : s.items) (i.due <= s.now + 1e-9 ? due : later).push_back(std::move(i));
  s.items = std::move(later);
  std::stable_sort(due.begin(), due.end(), [](const Item& a, const Item& b) { return a.due < b.due; });
  for (auto& i : due) engine::MainThread::Post(std::move(i.work));
}

int ScriptClock::Pending() { return static_cast<int>(S().items.size()); }

}  // namespace platform
