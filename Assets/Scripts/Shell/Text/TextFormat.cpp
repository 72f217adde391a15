/*
 * Copies the format from left to right in one pass, so braces inside an inserted argument are not
 * expanded again.
 */
#include "Scripts/Shell/Text/TextFormat.h"

std::string TextFormat::Format(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size());
  size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    // "{{0}}" comes out as "{0}".
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      i += 2;
      continue;
    }
    if (c == '{') {
      size_t j = i + 1;
      size_t index = 0;
      bool digits = false;
      // Reads at most nine digits, so index cannot overflow; a tenth digit leaves the placeholder
      // as plain text.
      while (j < format.size() && format[j] >= '0' && format[j] <= '9' && j - i <= 9) {
        index = index * 10 + static_cast<size_t>(format[j] - '0');
        digits = true;
        ++j;
      }
      if (digits && j < format.size() && format[j] == '}' && index < args.size()) {
        out += args[index];
        i = j + 1;
        continue;
      }
    }
    out += c;
    ++i;
  }
  return out;
}
