#include "Scripts/Shell/ShellResources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Statics.h"

namespace fs = std::filesystem;

namespace {

std::optional<std::vector<std::string>> overrideRoots;
engine::StaticReset resetRoots{[] { overrideRoots.reset(); }};

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::vector<std::string> ShellResources::Roots() {
  if (overrideRoots) return *overrideRoots;
  return {SALON_RESOURCES_DIR, SALON_GENERATED_DIR};
}

void ShellResources::SetRoots(std::vector<std::string> roots) { overrideRoots = std::move(roots); }

std::optional<std::string> ShellResources::LoadText(const std::string& path) {
  for (const auto& root : Roots())
    for (const char* ext : {".json", ".txt"})
      if (auto text = ReadFile(fs::path(root) / (path + ext))) return text;
  return std::nullopt;
}

std::vector<std::shared_ptr<engine::AudioClip>> ShellResources::LoadAllClips(const std::string& folder) {
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  for (const auto& root : Roots()) {
    std::error_code ec;
    fs::path dir = fs::path(root) / folder;
    if (!fs::is_directory(dir, ec)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir, ec))
      if (entry.is_regular_file() && entry.path().extension() == ".wav") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
      if (auto clip = engine::AudioClip::LoadWav(file.string(), file.stem().string())) clips.push_back(std::move(clip));
  }
  return clips;
}

std::shared_ptr<engine::AudioClip> ShellResources::LoadClip(const std::string& path) {
  for (const auto& root : Roots()) {
    std::error_code ec;
    fs::path file = fs::path(root) / (path + ".wav");
    if (fs::is_regular_file(file, ec)) return engine::AudioClip::LoadWav(file.string(), file.stem().string());
  }
  return nullptr;
}
