#include "engine/render/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Utf8, ValidTextDecodesToItsCodePointsAndEncodesBackByteForByte) {
  const std::string text = "a\u00e9\u05e9\u6f22\U0001F600\U0010FFFF";
  const std::u32string points = U"a\u00e9\u05e9\u6f22\U0001F600\U0010FFFF";
  EXPECT_EQ(Utf8::Decode(text), points);
  EXPECT_EQ(Utf8::Encode(points), text);
}

// Each malformed piece reads as replacement characters, one for each byte that cannot start a
// character, and the text around it is kept.
TEST(Utf8, MalformedBytesDecodeAsReplacementCharacters) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u32string decoded;
  };
  const Case cases[] = {
      {"lone continuation byte", "a\x80z", U"a\uFFFDz"},
      {"byte that starts nothing", "a\xFFz", U"a\uFFFDz"},
      {"sequence cut short", "a\xE2\x82", U"a\uFFFD\uFFFD"},
      {"sequence cut by a letter", "\xE2\x82z", U"\uFFFD\uFFFDz"},
      {"overlong slash in two bytes", "a\xC0\xAFz", U"a\uFFFD\uFFFDz"},
      {"overlong in three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
      {"overlong in four bytes", "\xF0\x80\x80\xAF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8::Decode(c.bytes), c.decoded) << c.name;
}

}  // namespace
}  // namespace engine
