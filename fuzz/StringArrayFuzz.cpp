// libFuzzer target: any text stored under a list key reads back without a crash, and whatever
// list comes out survives being written and read again unchanged.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommonBase/PlayerPrefsX.h"
#include "engine/core/Log.h"
#include "engine/device/Preferences.h"

namespace {

void Fail(const char* what, const std::string& stored) {
  std::fprintf(stderr, "invariant broken: %s (stored %zu bytes)\n", what, stored.size());
  std::abort();
}

// Strict UTF-8 (no overlong forms, surrogates or values past U+10FFFF), written apart from the
// game's own check so the two can disagree.
bool IsUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80                 ? 1
                 : c >= 0xC2 && c <= 0xDF ? 2
                 : c >= 0xE0 && c <= 0xEF ? 3
                 : c >= 0xF0 && c <= 0xF4 ? 4
                                          : 0;
    if (len == 0 || i + len > s.size()) return false;
    uint32_t cp = len == 1 ? c : c & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = cp << 6 | (cc & 0x3F);
    }
    if ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

engine::LogCapture& Logs() {
  static engine::LogCapture* logs = [] {
    engine::Log::SetTerminalEnabled(false);
    return new engine::LogCapture;  // lives for the whole run
  }();
  return *logs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& logs = Logs();
  logs.Clear();
  const std::string stored(reinterpret_cast<const char*>(data), size);
  engine::Preferences::SetString("fuzz_list", stored);

  const std::vector<std::string> list = PlayerPrefsX::GetStringArray("fuzz_list");

  if (engine::Preferences::GetString("fuzz_list") != stored) Fail("reading changed the stored value", stored);
  const int errors = logs.Count(engine::LogLevel::Error);
  if (errors > 1) Fail("more than one error line for one read", stored);
  // Text that is not UTF-8 cannot be a list we wrote: it reads as corrupt.
  if (errors == 0 && !IsUtf8(stored)) Fail("a value that is not UTF-8 read without an error", stored);
  if (list.empty()) return 0;
  if (errors != 0) Fail("a list came back with an error line", stored);

  size_t bytes = 0;
  for (const auto& entry : list) {
    if (PlayerPrefsX::Utf16Length(entry) > 255) Fail("an entry longer than 255 units", stored);
    bytes += entry.size();
  }
  if (bytes > stored.size()) Fail("entries hold more bytes than the stored text", stored);

  if (!PlayerPrefsX::SetStringArray("fuzz_copy", list)) Fail("the list read cannot be written again", stored);
  if (PlayerPrefsX::GetStringArray("fuzz_copy") != list) Fail("the list written again reads back different", stored);
  if (logs.Count(engine::LogLevel::Error) != 0) Fail("writing the list again logged an error", stored);
  return 0;
}
