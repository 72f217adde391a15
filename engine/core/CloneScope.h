#pragma once
// Active while Instantiate copies an object tree: handles that point into the original tree are
// redirected to the matching copies; handles that point outside stay as they are.
#include <memory>
#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

class CloneScope {
 public:
  CloneScope();
  ~CloneScope();
  CloneScope(const CloneScope&) = delete;
  CloneScope& operator=(const CloneScope&) = delete;

  // Prepares the life block of the copy of an original object.
  void Map(const Object& original);

  static std::shared_ptr<detail::Life> LifeForCopyOf(const Object& original);
  static std::shared_ptr<detail::Life> Remap(const std::shared_ptr<detail::Life>& life);

 private:
  std::unordered_map<const detail::Life*, std::shared_ptr<detail::Life>> map;
  CloneScope* previous;
};

}  // namespace engine
