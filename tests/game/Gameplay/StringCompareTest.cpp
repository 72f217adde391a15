/*
 * Exercises the comparer in both its uses: called directly, where the sign of its result matters,
 * and passed to std::sort as the ordering of sprite names.
 */
#include "Scripts/Gameplay/StringCompare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(StringCompareTest, LongerTextsSortLaterAndTextsOfOneLengthByTheirLetters) {
  const StringCompare compare;
  struct Case {
    const char* x;
    const char* y;
    int sign;
  };
  const Case cases[] = {
      {"hairSpriteStraight9", "hairSpriteStraight10", -1},  // shorter first, whatever the digits say
      {"hairSpriteStraight20", "hairSpriteStraightHighlights", -1},
      {"hairSpriteStraight12", "hairSpriteStraight11", 1},
      {"abc", "abc", 0},
      {"abc", "ABD", -1},  // letters first, case only after
      {"abc", "Abc", -1},  // same letters: lower case first
      {"", "a", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.x) + " / " + c.y);
    const int xy = compare.Compare(c.x, c.y), yx = compare.Compare(c.y, c.x);
    // Folds the result to -1, 0 or 1, so a case fixes the order and not the size of the number
    // returned.
    EXPECT_EQ((xy > 0) - (xy < 0), c.sign);
    EXPECT_EQ((yx > 0) - (yx < 0), -c.sign) << "the other way round";
  }
}

TEST(StringCompareTest, SortsAStatesSpritesByNumberWithItsHighlightsLast) {
  std::vector<std::string> names{"hairSpriteBigCurlHighlights"};
  // Added from 20 down to 0 behind the highlights, so the list starts out in reverse of the
  // expected order.
  for (int n = 20; n >= 0; --n) names.push_back("hairSpriteBigCurl" + std::to_string(n));
  std::sort(names.begin(), names.end(), StringCompare());
  // Length alone puts 9 (18 characters) before 10 (19); the highlights name, at 27, comes after
  // both.
  for (int n = 0; n <= 20; ++n) EXPECT_EQ(names[n], "hairSpriteBigCurl" + std::to_string(n));
  EXPECT_EQ(names.back(), "hairSpriteBigCurlHighlights");
}

}  // namespace
