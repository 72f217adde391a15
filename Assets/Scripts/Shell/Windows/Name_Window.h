#pragma once
// Window name to window template, in the order the entries were set (GetActiveWindow walks it).
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

class Window;

class Name_Window {
 public:
  using Entry = std::pair<std::string, engine::Ref<Window>>;

  // Replaces the template of a name already there, keeping its place.
  void Set(const std::string& name, Window* window);
  // Null when the name is not in the table (or its template is gone).
  Window* Find(const std::string& name) const;
  bool Contains(const std::string& name) const;
  const std::vector<Entry>& Entries() const { return entries; }
  size_t size() const { return entries.size(); }

 private:
  std::vector<Entry> entries;
};
