/*
 * Keeps resets in registration order and runs them on demand; the registry is made on first use,
 * so static objects elsewhere can register during start-up.
 */
#include "engine/core/Statics.h"

#include <map>
#include <mutex>
#include <vector>

namespace engine {
namespace {
struct Registry {
  std::mutex mutex;
  std::vector<std::pair<const void*, std::function<void()>>> resets;
};
Registry& Get() {
  static Registry r;
  return r;
}
}  // namespace

void Statics::OnReset(const void* key, std::function<void()> reset) {
  auto& r = Get();
  std::lock_guard lock(r.mutex);
  // Null keys skip the duplicate check, so each such call adds an entry.
  if (key) {
    for (auto& [k, fn] : r.resets)
      if (k == key) return;
  }
  r.resets.emplace_back(key, std::move(reset));
}

void Statics::ResetAll() {
  std::vector<std::function<void()>> copy;
  {
    auto& r = Get();
    std::lock_guard lock(r.mutex);
    for (auto& [k, fn] : r.resets) copy.push_back(fn);
  }
  // Run after the lock is released: a reset that registers another would otherwise deadlock.
  for (auto& fn : copy) fn();
}

StaticReset::StaticReset(std::function<void()> reset) { Statics::OnReset(this, std::move(reset)); }

}  // namespace engine
