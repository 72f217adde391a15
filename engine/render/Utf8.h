#pragma once
// UTF-8 to code points and back. Malformed bytes decode as U+FFFD rather than failing.
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
 public:
  static std::u32string Decode(std::string_view utf8);
  static std::string Encode(std::u32string_view text);
  static void Append(std::string& out, char32_t cp);
};

}  // namespace engine
