#include "engine/core/Table.h"

#include <cctype>

namespace engine {

Table::Table(std::initializer_list<std::pair<std::string, Value>> init) {
  for (auto& [k, v] : init) Set(k, v);
}

std::string Table::Lower(std::string_view key) {
  std::string out(key);
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

void Table::Set(std::string_view key, Value value) {
  std::string k = Lower(key);
  for (auto& [name, v] : items) {
    if (name == k) {
      v = std::move(value);
      return;
    }
  }
  items.emplace_back(std::move(k), std::move(value));
}

const Value* Table::Find(std::string_view key) const {
  std::string k = Lower(key);
  for (auto& [name, v] : items)
    if (name == k) return &v;
  return nullptr;
}

bool Table::Has(std::string_view key) const { return Find(key) != nullptr; }

Value Table::Get(std::string_view key, Value fallback) const {
  auto* v = Find(key);
  return v ? *v : fallback;
}

bool Table::Remove(std::string_view key) {
  std::string k = Lower(key);
  for (auto it = items.begin(); it != items.end(); ++it) {
    if (it->first == k) {
      items.erase(it);
      return true;
    }
  }
  return false;
}

}  // namespace engine
