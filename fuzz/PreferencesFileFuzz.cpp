// libFuzzer target: any bytes as the preferences file on disk. Opening never crashes. A file that
// does not read is set aside byte for byte, with one warning, and the store starts empty; a sound
// file with entries that do not read names each one dropped in a warning and leaves a copy of its
// bytes aside, one more warning; a file that reads saves to a text that reads back without a word
// and saves to the very same text.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/core/Log.h"
#include "engine/device/Preferences.h"

namespace fs = std::filesystem;
using engine::Preferences;

namespace {

// A folder of this run's own in the temporary folder, removed when the run ends.
const fs::path& Folder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "salon-prefs-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) FuzzCheck::Fail("no temporary folder", "");
    std::atexit([] { fs::remove_all(Folder()); });
    return fs::path(pattern);
  }();
  return folder;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// What an empty store saves as.
const std::string& EmptyStoreText() {
  static const std::string text = [] {
    const fs::path path = Folder() / "empty.json";
    Preferences::Open(path.string());
    Preferences::Save();
    Preferences::Close();
    return ReadAll(path);
  }();
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string& empty = EmptyStoreText();
  auto& logs = FuzzCheck::Logs();
  logs.Clear();
  const fs::path path = Folder() / "prefs.json";
  const fs::path aside = Folder() / "prefs.json.corrupt-1";
  fs::remove(aside);
  WriteAll(path, input);

  Preferences::Open(path.string());
  const int warnings = logs.Count(engine::LogLevel::Warning);
  const int dropped = logs.CountContaining("does not read; it is dropped");
  if (!Preferences::Save()) FuzzCheck::Fail("an opened store did not save", input);
  const std::string saved = ReadAll(path);

  if (fs::exists(aside) && ReadAll(aside) != input) FuzzCheck::Fail("the bytes set aside are not the file's", input);
  if (dropped > 0) {
    if (!fs::exists(aside)) FuzzCheck::Fail("entries dropped without a copy of the file", input);
    if (warnings != dropped + 1)
      FuzzCheck::Fail("entries dropped without one warning each and one for the copy", input);
  } else if (fs::exists(aside)) {
    if (warnings != 1) FuzzCheck::Fail("a file set aside without exactly one warning", input);
    if (saved != empty) FuzzCheck::Fail("a store set aside did not start empty", input);
    Preferences::Close();
    return 0;
  } else if (warnings != 0) {
    FuzzCheck::Fail("a file that was read logged a warning", input);
  }
  // What was kept reads back cleanly and saves to the same text.
  Preferences::Close();
  fs::remove(aside);
  logs.Clear();
  Preferences::Open(path.string());
  if (fs::exists(aside) || logs.Count(engine::LogLevel::Warning) != 0)
    FuzzCheck::Fail("a file the store saved does not read back", input);
  Preferences::Save();
  if (ReadAll(path) != saved) FuzzCheck::Fail("saving what was read back gives another text", input);
  Preferences::Close();
  return 0;
}
