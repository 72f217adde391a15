#pragma once
// An insertion-ordered map from lowercase text keys to values (tween arguments and the like).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

class Table {
 public:
  Table() = default;
  Table(std::initializer_list<std::pair<std::string, Value>> items);

  static std::string Lower(std::string_view key);

  // Keys are lowered; setting an existing key keeps its place.
  void Set(std::string_view key, Value value);
  bool Has(std::string_view key) const;
  const Value* Find(std::string_view key) const;
  Value Get(std::string_view key, Value fallback = {}) const;
  bool Remove(std::string_view key);
  size_t size() const { return items.size(); }
  bool empty() const { return items.empty(); }
  const std::vector<std::pair<std::string, Value>>& Items() const { return items; }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }

 private:
  std::vector<std::pair<std::string, Value>> items;
};

}  // namespace engine
