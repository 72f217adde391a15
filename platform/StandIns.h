#pragma once
// Where the stand-ins keep what a phone would keep between runs (consent, logs, pictures).
// The app sets it from its data-folder option; tests point it at a temporary folder.
#include <string>

namespace platform {

class StandIns {
 public:
  static void SetDataFolder(const std::string& path);
  // Empty until set: stand-ins then keep their state in memory only.
  static const std::string& DataFolder();
};

}  // namespace platform
