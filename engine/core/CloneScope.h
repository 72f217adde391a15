#pragma once
// Active while Instantiate copies an object tree: handles that point into the original tree are
// redirected to the matching copies; handles that point outside stay as they are.
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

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
  // The copy's life block for an original's, or null when the original is outside the copied tree.
  std::shared_ptr<detail::Life>* Find(const detail::Life* original);

  // Most copies are a few objects (a bubble, a strand): a short list searched in turn; a larger
  // tree is also indexed.
  static constexpr size_t kListed = 32;
  std::vector<std::pair<const detail::Life*, std::shared_ptr<detail::Life>>> list;
  std::unordered_map<const detail::Life*, size_t> index;  // into list, once it is longer than kListed
  CloneScope* previous;
};

}  // namespace engine
