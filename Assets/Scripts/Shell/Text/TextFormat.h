#pragma once
// Composite formatting as the game's texts are written: "{0}" takes the first argument, "{1}" the
// second, and so on; "{{" and "}}" are literal braces. A placeholder without a matching argument,
// or anything else between braces, is left as written.
#include <string>
#include <string_view>
#include <vector>

class TextFormat {
 public:
  static std::string Format(std::string_view format, const std::vector<std::string>& args);
};
