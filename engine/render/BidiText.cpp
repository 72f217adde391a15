/*
 * Turns lines from logical into display order through fribidi. The code point overloads return a
 * plain copy when no reordering is needed and otherwise hand the line to Reorder with a base
 * direction; the UTF-8 overload decodes, reorders and encodes again.
 */
#include "engine/render/BidiText.h"

#include <fribidi.h>

#include <vector>

#include "engine/render/Utf8.h"

namespace engine {

bool BidiText::HasRightToLeft(std::u32string_view line) {
  for (char32_t cp : line) {
    const FriBidiCharType t = fribidi_get_bidi_type(static_cast<FriBidiChar>(cp));
    if (FRIBIDI_IS_RTL(t)) return true;
  }
  return false;
}

bool BidiText::IsRightToLeft(std::u32string_view paragraph) {
  for (char32_t cp : paragraph) {
    const FriBidiCharType t = fribidi_get_bidi_type(static_cast<FriBidiChar>(cp));
    // Digits, spaces and punctuation are not strong, so "12" followed by a Hebrew letter still
    // yields true.
    if (FRIBIDI_IS_STRONG(t) && FRIBIDI_IS_LETTER(t)) return FRIBIDI_IS_RTL(t);
  }
  return false;
}

namespace {
std::u32string Reorder(std::u32string_view line, FriBidiParType base) {
  std::vector<FriBidiChar> in(line.begin(), line.end());
  std::vector<FriBidiChar> out(in.size() + 1, 0);
  if (!fribidi_log2vis(in.data(), static_cast<FriBidiStrIndex>(in.size()), &base, out.data(), nullptr, nullptr,
                       nullptr))
    return std::u32string(line);
  return std::u32string(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(in.size()));
}
}  // namespace

std::u32string BidiText::ToVisual(std::u32string_view line) {
  if (line.empty() || !HasRightToLeft(line)) return std::u32string(line);
  return Reorder(line, FRIBIDI_PAR_ON);
}

std::u32string BidiText::ToVisual(std::u32string_view line, bool rightToLeftParagraph) {
  // In a right-to-left paragraph even a purely Latin line is reordered, since its neutral
  // characters follow the paragraph: "abc." displays as ".abc".
  if (line.empty() || (!rightToLeftParagraph && !HasRightToLeft(line))) return std::u32string(line);
  return Reorder(line, rightToLeftParagraph ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR);
}

std::string BidiText::ToVisual(std::string_view utf8) { return Utf8::Encode(ToVisual(Utf8::Decode(utf8))); }

}  // namespace engine
