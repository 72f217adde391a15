#pragma once
// What the engine knows of the app it runs: handed down once by the app at install, so the engine
// itself names no game, folder or file.
#include <string>
#include <vector>

namespace engine {

struct AppInfo {
  std::string productName;
  std::string identifier;  // the store's package id
  std::string version;
  std::string windowTitle;
  // The folders Resources reads, in order.
  std::vector<std::string> resourceRoots;
  // The writable data folder (preferences, and what the stand-ins keep between runs); empty: none,
  // the stand-ins then keep their state in memory only.
  std::string dataFolder;
};

}  // namespace engine
