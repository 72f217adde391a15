#pragma once
// Text to scene number; the window manager keeps one as scene data.
#include <map>
#include <string>

class Name_Back_Scene {
 public:
  void Set(const std::string& key, int value) { table[key] = value; }
  bool Contains(const std::string& key) const { return table.count(key) != 0; }
  // `fallback` when the key is not in the table.
  int Get(const std::string& key, int fallback = 0) const {
    auto it = table.find(key);
    return it == table.end() ? fallback : it->second;
  }
  size_t size() const { return table.size(); }

 private:
  std::map<std::string, int> table;
};
