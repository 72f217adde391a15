/*
 * Keeps the pairs in a vector and searches it from the front, comparing whole names; Set
 * overwrites a match or appends, so a name occurs once and Find and Contains agree on it.
 */
#include "Scripts/Shell/Windows/Name_Window.h"

#include "Scripts/Shell/Windows/Window.h"

void Name_Window::Set(const std::string& name, Window* window) {
  for (auto& entry : entries) {
    if (entry.first == name) {
      entry.second = window;
      return;
    }
  }
  entries.emplace_back(name, engine::Ref<Window>(window));
}

Window* Name_Window::Find(const std::string& name) const {
  for (const auto& entry : entries)
    if (entry.first == name) return entry.second.get();
  return nullptr;
}

bool Name_Window::Contains(const std::string& name) const {
  for (const auto& entry : entries)
    if (entry.first == name) return true;
  return false;
}
