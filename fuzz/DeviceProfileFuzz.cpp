// libFuzzer target: any bytes as the device profile file. Loading never crashes. A file that is
// not a JSON object is refused with one warning and the built-in profile stays; one that is taken
// keeps only values of the types the stand-ins read (each dropped value one warning), so the
// profile taken loads again without a word and unchanged.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/core/Statics.h"
#include "platform/DeviceProfile.h"

namespace fs = std::filesystem;
using platform::DeviceProfile;

namespace {

// A file in a folder of this run's own, removed when the run ends (the path is never freed, so
// the exit handler can still read it).
const fs::path& File() {
  static const fs::path* file = [] {
    std::string pattern = (fs::temp_directory_path() / "salon-profile-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) FuzzCheck::Fail("no temporary folder", "");
    auto* path = new fs::path(fs::path(pattern) / "device.json");
    std::atexit([] { fs::remove_all(File().parent_path()); });
    return path;
  }();
  return *file;
}

void WriteAll(std::string_view bytes) {
  std::ofstream out(File(), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  auto& logs = FuzzCheck::Logs();
  engine::Statics::ResetAll();
  logs.Clear();
  WriteAll(input);
  const bool taken = DeviceProfile::Load(File().string());
  const int warnings = logs.Count(engine::LogLevel::Warning);
  if (warnings != static_cast<int>(logs.Entries().size())) FuzzCheck::Fail("a line that is not a warning", input);
  if (logs.CountContaining("Device profile " + File().string()) != warnings)
    FuzzCheck::Fail("a warning that does not name the file", input);
  if (!taken) {
    if (warnings != 1) FuzzCheck::Fail("a refused file without exactly one warning", input);
    if (DeviceProfile::Current() != DeviceProfile::BuiltInDefault())
      FuzzCheck::Fail("a refused file changed the profile", input);
    return 0;
  }
  const nlohmann::json kept = DeviceProfile::Current();
  logs.Clear();
  WriteAll(kept.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  if (!DeviceProfile::Load(File().string())) FuzzCheck::Fail("the profile taken does not load again", input);
  if (!logs.Entries().empty()) FuzzCheck::Fail("the profile taken loads again with a warning", input);
  if (DeviceProfile::Current() != kept) FuzzCheck::Fail("the profile taken loads again changed", input);
  return 0;
}
