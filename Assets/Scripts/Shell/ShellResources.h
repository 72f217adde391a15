#pragma once
// Resource reading for the shell's tables and sounds, kept behind one class so it can move onto
// the engine's resource loader without touching its callers. A resource path has no extension:
// "localizedText_en" is a text asset, "Sound" a folder of clips.
#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/device/Json.h"

class ShellResources {
 public:
  // The text of a .json or .txt asset under the first root that has it; none when no root does.
  static std::optional<std::string> LoadText(const std::string& path);

  // The error lines of one table: `missing` may name the path ("{}"), `unreadable` the path and
  // then the reason.
  struct RecordLines {
    const char* missing;
    const char* unreadable;
  };
  // The JSON record of a text asset; none, after the table's error line, when the asset is
  // missing or does not read as the record.
  template <class T>
  static std::optional<T> LoadRecord(const std::string& path, const RecordLines& lines) {
    auto text = LoadText(path);
    if (!text) {
      engine::Log::Error(fmt::format(fmt::runtime(lines.missing), path));
      return std::nullopt;
    }
    auto data = engine::Json::FromJson<T>(*text);
    if (!data) {
      engine::Log::Error(fmt::format(fmt::runtime(lines.unreadable), path, data.error));
      return std::nullopt;
    }
    return std::move(data.value);
  }
  // Every .wav clip directly in the folder under each root, named by file name without extension,
  // roots in order, file names in byte order inside one root. A missing folder gives nothing.
  static std::vector<std::shared_ptr<engine::AudioClip>> LoadAllClips(const std::string& folder);
  // One clip by path ("Music/home_theme"); null when no root has it.
  static std::shared_ptr<engine::AudioClip> LoadClip(const std::string& path);

  // The folders searched, in order: the authored resources, then the generated art and sounds.
  static std::vector<std::string> Roots();
  // Tests point the reader at fixture folders; reset with the process statics.
  static void SetRoots(std::vector<std::string> roots);
};
