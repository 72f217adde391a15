/*
 * Builds a key-to-clip table from a JSON record and answers lookups in it. FromResource reads the
 * entries, loads their clips and stores them with Set; when the record cannot be loaded the table
 * stays empty.
 */
#include "Scripts/Shell/Audio/Name_Audio.h"

#include <fmt/format.h>

#include <vector>

#include "Scripts/Shell/ShellResources.h"
#include "engine/core/Log.h"
#include "engine/device/JsonFields.h"

namespace {
struct Entry {
  std::string key;
  std::string clip;
  static void Fields(engine::JsonFields<Entry>& f) { f.Field("key", &Entry::key).Field("clip", &Entry::clip); }
};
struct Entries {
  std::vector<Entry> entries;
  static void Fields(engine::JsonFields<Entries>& f) { f.Field("entries", &Entries::entries); }
};
}  // namespace

Name_Audio Name_Audio::FromResource(const std::string& path) {
  Name_Audio result;
  auto data = ShellResources::LoadRecord<Entries>(
      path, {"[Sound] No clip table at {}", "[Sound] Clip table {} is not readable: {}"});
  if (!data) return result;
  std::map<std::string, Clip> byPath;
  for (const auto& entry : data->entries) {
    // Two keys with one path load it once and share the pointer. A failed load leaves null here,
    // so a later entry with the same path tries again.
    auto& clip = byPath[entry.clip];
    if (!clip) clip = ShellResources::LoadClip(entry.clip);
    if (!clip) {
      engine::Log::Error(fmt::format("[Sound] Clip {} of {} is missing", entry.clip, path));
      continue;
    }
    // When a key is repeated, the last entry whose clip loads wins.
    result.Set(entry.key, clip);
  }
  return result;
}

Name_Audio::Clip Name_Audio::Get(const std::string& key) const {
  auto it = table.find(key);
  return it == table.end() ? nullptr : it->second;
}
