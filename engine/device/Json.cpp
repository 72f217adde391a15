/*
 * Wraps the nlohmann parser and writer so that malformed text comes back as false with a reason,
 * and bytes that are not UTF-8 do not make writing throw.
 */
#include "engine/device/Json.h"

namespace engine {

bool Json::Parse(std::string_view text, nlohmann::json& out, std::string& error) {
  try {
    out = nlohmann::json::parse(text.begin(), text.end());
    return true;
  } catch (const nlohmann::json::parse_error& e) {
    // e.what() is "[json.exception.parse_error.101] parse error at line 1, column 9: ..."
    std::string what = e.what();
    auto close = what.find("] ");
    // Skips the two characters of "] " as well; a text without them is kept whole.
    error = "malformed JSON: " + (close == std::string::npos ? what : what.substr(close + 2));
  } catch (const std::exception& e) { error = std::string("malformed JSON: ") + e.what(); }
  return false;
}

std::string Json::Dump(const nlohmann::json& value) {
  // An indent of -1 puts everything on one line. The library's default error handler would throw
  // on invalid UTF-8.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
