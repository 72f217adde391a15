#pragma once
// Visual order of one line of mixed right-to-left and left-to-right text (Hebrew with Latin
// words and numbers inside), through fribidi. The paragraph direction comes from the first
// strong character, so a Hebrew line reads right to left and a Latin one stays as it is.
#include <string>
#include <string_view>

namespace engine {

class BidiText {
 public:
  // Code points in display order, left to right, with mirrored brackets.
  static std::u32string ToVisual(std::u32string_view logicalLine);
  static std::string ToVisual(std::string_view logicalUtf8Line);
  // True when the line holds any right-to-left character (lines without one need no reorder).
  static bool HasRightToLeft(std::u32string_view line);
};

}  // namespace engine
