#pragma once
// Visual order of one line of mixed right-to-left and left-to-right text (Hebrew with Latin
// words and numbers inside), through fribidi. The paragraph direction comes from the first
// strong character, so a Hebrew line reads right to left and a Latin one stays as it is; the
// lines of a wrapped paragraph take the paragraph's direction instead.
#include <string>
#include <string_view>

namespace engine {

class BidiText {
 public:
  // Code points in display order, left to right, with mirrored brackets.
  static std::u32string ToVisual(std::u32string_view logicalLine);
  static std::string ToVisual(std::string_view logicalUtf8Line);
  // One line of a paragraph in the paragraph's direction (a Hebrew paragraph's line that begins
  // with a Latin word still reads right to left).
  static std::u32string ToVisual(std::u32string_view logicalLine, bool rightToLeftParagraph);
  // Whether the first strong character is right to left.
  static bool IsRightToLeft(std::u32string_view paragraph);
  // True when the line holds any right-to-left character (lines without one need no reorder).
  static bool HasRightToLeft(std::u32string_view line);
};

}  // namespace engine
