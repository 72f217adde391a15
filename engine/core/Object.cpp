/*
 * Gives each object a fresh id and a life block, and clears the block's pointer on destruction,
 * which turns the handles sharing it null.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/CloneScope.h"

namespace engine {
namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object() : instanceId(nextInstanceId++), life(std::make_shared<detail::Life>()) { life->ptr = this; }

Object::Object(const Object& other) : instanceId(nextInstanceId++) {
  life = CloneScope::LifeForCopyOf(other);
  // No block was prepared for this copy, so it gets its own.
  if (!life) life = std::make_shared<detail::Life>();
  life->ptr = this;
}

Object::~Object() {
  if (life && life->ptr == this) life->ptr = nullptr;
}

namespace detail {
std::shared_ptr<Life> RemapLife(const std::shared_ptr<Life>& l) { return CloneScope::Remap(l); }
}  // namespace detail

}  // namespace engine
