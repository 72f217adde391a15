#include "Scripts/Shell/ShellResources.h"

#include "engine/resources/Resources.h"

// The shell reads through the engine's resource loader, so its requests are recorded with the
// rest of the game's and paths match without regard to case.

std::vector<std::string> ShellResources::Roots() { return engine::Resources::Roots(); }

void ShellResources::SetRoots(std::vector<std::string> roots) {
  engine::Resources::SetRoots(std::move(roots));
  engine::Resources::UnloadUnusedAssets();
}

std::optional<std::string> ShellResources::LoadText(const std::string& path) {
  if (!engine::Resources::Exists(path)) {
    engine::Resources::Load<engine::TextAsset>(path);  // recorded as a request, and warned about
    return std::nullopt;
  }
  auto asset = engine::Resources::Load<engine::TextAsset>(path);
  if (!asset) return std::nullopt;
  return asset->text;
}

std::vector<std::shared_ptr<engine::AudioClip>> ShellResources::LoadAllClips(const std::string& folder) {
  auto all = engine::Resources::LoadAll<engine::AudioClip>(folder);
  return std::vector<std::shared_ptr<engine::AudioClip>>(all.begin(), all.end());
}

std::shared_ptr<engine::AudioClip> ShellResources::LoadClip(const std::string& path) {
  return engine::Resources::Load<engine::AudioClip>(path);
}
