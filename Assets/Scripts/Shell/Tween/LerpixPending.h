#pragma once
// The argument tables of launched tweens, newest first, with a lookup by target object: a launch
// or a disposal then costs the same however many tweens are running. A tween takes its object's
// newest table when it attaches, and its table leaves when it is disposed or its object is gone.
#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Table.h"

namespace engine {
class GameObject;
}

class LerpixPending {
  struct Entry {
    engine::Table table;
    bool named;  // the table named a live object when it was added
    int target;  // that object's instance id
  };
  using List = std::list<Entry>;

 public:
  class const_iterator {
   public:
    using value_type = engine::Table;
    using difference_type = std::ptrdiff_t;
    const_iterator() = default;
    explicit const_iterator(List::const_iterator i) : it(i) {}
    const engine::Table& operator*() const { return it->table; }
    const engine::Table* operator->() const { return &it->table; }
    const_iterator& operator++() {
      ++it;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator old = *this;
      ++it;
      return old;
    }
    friend bool operator==(const const_iterator&, const const_iterator&) = default;

   private:
    List::const_iterator it;
  };

  void PushFront(engine::Table table);
  // The newest table that names the object, while the object exists; null when there is none.
  const engine::Table* NewestFor(const engine::GameObject* target) const;
  // Removes the newest table of the object with this id.
  void Remove(const std::string& id, const engine::GameObject* target);
  // Removes the tables whose object is gone.
  void RemoveGone();

  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  const_iterator begin() const { return const_iterator(entries.begin()); }
  const_iterator end() const { return const_iterator(entries.end()); }
  void clear();

  // A table's value under a key as stored (already lower case), without lowering the key again.
  static const engine::Value* Entry(const engine::Table& t, std::string_view key);
  // The object a table's value names (a component names its object), or null when it is gone.
  static engine::GameObject* ObjectOf(const engine::Value& v);

 private:
  void Erase(List::iterator it);

  List entries;
  std::unordered_map<int, std::vector<List::iterator>> byTarget;  // oldest first
};
