#pragma once
// Text key to audio clip; the music table (scene name to music clip).
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

class Name_Audio {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  // A JSON text asset {"entries": [{"key": "Home", "clip": "Music/home_theme"}, ...]}. Keys that
  // name one clip path share one clip. A missing or unreadable asset, or a clip that is not
  // there, is logged and left out.
  static Name_Audio FromResource(const std::string& path);

  void Set(const std::string& key, Clip clip) { table[key] = std::move(clip); }
  bool Contains(const std::string& key) const { return table.count(key) != 0; }
  // Null when the key is not in the table.
  Clip Get(const std::string& key) const;
  size_t size() const { return table.size(); }

 private:
  std::map<std::string, Clip> table;
};
