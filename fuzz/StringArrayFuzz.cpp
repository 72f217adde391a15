// libFuzzer target: any text stored under a list key reads back without a crash, and whatever
// list comes out survives being written and read again unchanged.
#include <cstdint>
#include <string>
#include <vector>

#include "CommonBase/PlayerPrefsX.h"
#include "FuzzCheck.h"
#include "engine/core/Log.h"
#include "engine/device/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& logs = FuzzCheck::Logs();
  logs.Clear();
  const std::string stored(reinterpret_cast<const char*>(data), size);
  engine::Preferences::SetString("fuzz_list", stored);

  const std::vector<std::string> list = PlayerPrefsX::GetStringArray("fuzz_list");

  if (engine::Preferences::GetString("fuzz_list") != stored)
    FuzzCheck::Fail("reading changed the stored value", stored);
  const int errors = logs.Count(engine::LogLevel::Error);
  if (errors > 1) FuzzCheck::Fail("more than one error line for one read", stored);
  // Text that is not UTF-8 cannot be a list we wrote: it reads as corrupt.
  if (errors == 0 && !FuzzCheck::IsStrictUtf8(stored))
    FuzzCheck::Fail("a value that is not UTF-8 read without an error", stored);
  if (list.empty()) return 0;
  if (errors != 0) FuzzCheck::Fail("a list came back with an error line", stored);

  size_t bytes = 0;
  for (const auto& entry : list) {
    if (PlayerPrefsX::Utf16Length(entry) > 255) FuzzCheck::Fail("an entry longer than 255 units", stored);
    bytes += entry.size();
  }
  if (bytes > stored.size()) FuzzCheck::Fail("entries hold more bytes than the stored text", stored);

  if (!PlayerPrefsX::SetStringArray("fuzz_copy", list))
    FuzzCheck::Fail("the list read cannot be written again", stored);
  if (PlayerPrefsX::GetStringArray("fuzz_copy") != list)
    FuzzCheck::Fail("the list written again reads back different", stored);
  if (logs.Count(engine::LogLevel::Error) != 0) FuzzCheck::Fail("writing the list again logged an error", stored);
  return 0;
}
