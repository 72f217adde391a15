#include "engine/core/CloneScope.h"

namespace engine {
namespace {
thread_local CloneScope* current = nullptr;
}

CloneScope::CloneScope() : previous(current) { current = this; }
CloneScope::~CloneScope() { current = previous; }

void CloneScope::Map(const Object& original) { map[original.Life().get()] = std::make_shared<detail::Life>(); }

std::shared_ptr<detail::Life> CloneScope::LifeForCopyOf(const Object& original) {
  if (!current) return nullptr;
  auto it = current->map.find(original.Life().get());
  return it == current->map.end() ? nullptr : it->second;
}

std::shared_ptr<detail::Life> CloneScope::Remap(const std::shared_ptr<detail::Life>& life) {
  if (!current || !life) return life;
  auto it = current->map.find(life.get());
  return it == current->map.end() ? life : it->second;
}

}  // namespace engine
