/*
 * Keeps the active scopes of a thread as a chain through previous, so a nested scope hides the
 * outer one until it ends. Map fills the table first; LifeForCopyOf and Remap then look only in
 * the innermost scope.
 */
#include "engine/core/CloneScope.h"

namespace engine {
namespace {
thread_local CloneScope* current = nullptr;
}

CloneScope::CloneScope() : previous(current) { current = this; }
CloneScope::~CloneScope() { current = previous; }

std::shared_ptr<detail::Life>* CloneScope::Find(const detail::Life* original) {
  if (list.size() > kListed) {
    auto it = index.find(original);
    return it == index.end() ? nullptr : &list[it->second].second;
  }
  for (auto& [from, to] : list)
    if (from == original) return &to;
  return nullptr;
}

void CloneScope::Map(const Object& original) {
  const detail::Life* key = original.Life().get();
  // Mapped again: a fresh block, as a map's assignment would give.
  if (auto* found = Find(key)) {
    *found = std::make_shared<detail::Life>();
    return;
  }
  list.emplace_back(key, std::make_shared<detail::Life>());
  // Find switches to the index above 32 entries, so the 33rd insertion indexes all 33 and later
  // ones add only themselves.
  if (list.size() == kListed + 1)
    for (size_t i = 0; i < list.size(); ++i) index.emplace(list[i].first, i);
  else if (list.size() > kListed + 1)
    index.emplace(key, list.size() - 1);
}

std::shared_ptr<detail::Life> CloneScope::LifeForCopyOf(const Object& original) {
  if (!current) return nullptr;
  auto* found = current->Find(original.Life().get());
  return found ? *found : nullptr;
}

std::shared_ptr<detail::Life> CloneScope::Remap(const std::shared_ptr<detail::Life>& life) {
  if (!current || !life) return life;
  auto* found = current->Find(life.get());
  // Without a match the handle keeps its own life block, where LifeForCopyOf gives null.
  return found ? *found : life;
}

}  // namespace engine
