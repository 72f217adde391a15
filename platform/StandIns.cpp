/*
 * Holds one folder path for the whole process, empty until SetDataFolder is called and again after
 * a statics reset.
 */
#include "platform/StandIns.h"

#include "engine/core/Statics.h"

namespace platform {
namespace {
std::string& Folder() {
  static std::string folder;
  return folder;
}
engine::StaticReset resetFolder{[] { Folder().clear(); }};
}  // namespace

void StandIns::SetDataFolder(const std::string& path) { Folder() = path; }
const std::string& StandIns::DataFolder() { return Folder(); }

}  // namespace platform
