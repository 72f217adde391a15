/*
 * Orders two texts by length, then by their letters with ASCII case folded, then by case.
 */
#include "Scripts/Gameplay/StringCompare.h"

namespace {
char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
}  // namespace

int StringCompare::Compare(std::string_view x, std::string_view y) const {
  // Length outranks content: "b9" sorts before "a10".
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  for (size_t i = 0; i < x.size(); ++i) {
    // Unsigned, so bytes above 127 sort after ASCII even where char is signed.
    const auto a = static_cast<unsigned char>(Folded(x[i])), b = static_cast<unsigned char>(Folded(y[i]));
    if (a != b) return a < b ? -1 : 1;
  }
  // Same letters: the first difference in case decides, lower case first.
  for (size_t i = 0; i < x.size(); ++i)
    if (x[i] != y[i]) return IsUpper(x[i]) ? 1 : -1;
  return 0;
}
