#include "engine/core/Table.h"

namespace engine {
namespace {

// Keys are ASCII names: lowered by hand, as the C locale lowers them, without a call a letter.
char LowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A stored (lowered) key against one not yet lowered, without building the lowered copy.
bool SameKey(std::string_view stored, std::string_view key) {
  if (stored.size() != key.size()) return false;
  for (size_t i = 0; i < key.size(); ++i)
    if (stored[i] != LowerChar(key[i])) return false;
  return true;
}

}  // namespace

Table::Table(std::initializer_list<std::pair<std::string, Value>> init) {
  for (auto& [k, v] : init) Set(k, v);
}

std::string Table::Lower(std::string_view key) {
  std::string out(key);
  for (auto& c : out) c = LowerChar(c);
  return out;
}

void Table::Set(std::string_view key, Value value) {
  for (auto& [name, v] : items) {
    if (SameKey(name, key)) {
      v = std::move(value);
      return;
    }
  }
  items.emplace_back(Lower(key), std::move(value));
}

const Value* Table::Find(std::string_view key) const {
  for (auto& [name, v] : items)
    if (SameKey(name, key)) return &v;
  return nullptr;
}

bool Table::Has(std::string_view key) const { return Find(key) != nullptr; }

Value Table::Get(std::string_view key, Value fallback) const {
  auto* v = Find(key);
  return v ? *v : fallback;
}

bool Table::Remove(std::string_view key) {
  for (auto it = items.begin(); it != items.end(); ++it) {
    if (SameKey(it->first, key)) {
      items.erase(it);
      return true;
    }
  }
  return false;
}

}  // namespace engine
