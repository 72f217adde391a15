#pragma once
// Resource reading for the shell's tables and sounds, kept behind one class so it can move onto
// the engine's resource loader without touching its callers. A resource path has no extension:
// "localizedText_en" is a text asset, "Sound" a folder of clips.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

class ShellResources {
 public:
  // The text of a .json or .txt asset under the first root that has it; none when no root does.
  static std::optional<std::string> LoadText(const std::string& path);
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
