// libFuzzer target: any text as the body of the downloaded show list of the studio's games. Reading
// never crashes and never throws; a body that is refused names its reason (not a library's
// exception); one that is taken holds exactly the integer ids the body's arrays hold, and its
// list written out again reads back to the same list.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "Scripts/Shell/Promotion/MoreGamesData.h"
#include "engine/device/Json.h"

namespace {

// The ids of an array as the body holds them, read apart from the record reader; false when an
// element is not an integer that fits.
bool IdsOf(const nlohmann::json& array, std::vector<int>& out) {
  for (const auto& v : array) {
    if (!v.is_number_integer()) return false;
    const auto n = v.get<int64_t>();
    if (v.is_number_unsigned() ? v.get<uint64_t>() > uint64_t{INT32_MAX} : (n < INT32_MIN || n > INT32_MAX))
      return false;
    out.push_back(static_cast<int>(n));
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto read = MoreGamesData::Read(text, error);
  if (!read) {
    if (error.empty()) FuzzCheck::Fail("a refused body without a reason", text);
    if (error.starts_with("[json.exception")) FuzzCheck::Fail("a library exception as the reason", text);
    return 0;
  }
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) FuzzCheck::Fail("a body that is not a JSON object was taken", text);
  const auto& games = doc["Games"];
  std::vector<int> list, popApp;
  if (!IdsOf(games["list"], list)) FuzzCheck::Fail("a list with an element that is not an id was taken", text);
  if (read->Games.list != list) FuzzCheck::Fail("the list taken is not the body's", text);
  if (read->Games.hasShowPopApp != games.contains("show_popapp"))
    FuzzCheck::Fail("\"show_popapp\" told present wrongly", text);
  if (read->Games.hasShowPopApp) {
    if (!games["show_popapp"].is_array() || !IdsOf(games["show_popapp"], popApp))
      FuzzCheck::Fail("a \"show_popapp\" that is not a list of ids was taken", text);
    if (read->Games.show_popapp != popApp) FuzzCheck::Fail("the \"show_popapp\" taken is not the body's", text);
  }
  const std::string written = engine::Json::ToJson(*read);
  std::string again;
  const auto back = MoreGamesData::Read(written, again);
  if (!back || back->Games.list != read->Games.list || back->Games.show_popapp != read->Games.show_popapp)
    FuzzCheck::Fail("a list written out does not read back the same", text);
  return 0;
}
