#pragma once
// Event name to sound event; the sound-event table.
#include <map>
#include <string>

#include "Scripts/Shell/Audio/AudioSimultaneousConfigCollection.h"

class Name_AudioEvent {
 public:
  // A JSON text asset {"events": [{"name": "Cut Scissors", "simultaneousConfigs": [...]}, ...]}.
  // A missing or unreadable asset is logged and gives an empty table.
  static Name_AudioEvent FromResource(const std::string& path);

  void Set(const std::string& name, AudioSimultaneousConfigCollection event) { table[name] = std::move(event); }
  // Null when the name is not in the table.
  const AudioSimultaneousConfigCollection* Find(const std::string& name) const;
  size_t size() const { return table.size(); }
  const std::map<std::string, AudioSimultaneousConfigCollection>& All() const { return table; }

 private:
  std::map<std::string, AudioSimultaneousConfigCollection> table;
};
