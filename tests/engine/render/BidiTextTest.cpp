#include "engine/render/BidiText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(BidiTextTest, HebrewReadsRightToLeftWithLatinAndDigitsKeptLeftToRight) {
  struct Case {
    const char* logical;
    const char* visual;  // left to right on screen
  };
  const Case cases[] = {
      // Hebrew first: a right-to-left line; the Latin word and the number keep their order.
      {"שלום Salon 123", "Salon 123 םולש"},
      {"שלום 123", "123 םולש"},
      {"מספר 42 ועוד", "דועו 42 רפסמ"},
      // Latin first: a left-to-right line; the Hebrew word reads right to left and the number
      // after it joins its run.
      {"Hello שלום 7", "Hello 7 םולש"},
      {"Hello שלום world", "Hello םולש world"},
      // Mirrored brackets stay the right way round.
      {"(שלום)", "(םולש)"},
      // No right-to-left character: unchanged.
      {"Salon 123", "Salon 123"},
  };
  for (const Case& c : cases) EXPECT_EQ(BidiText::ToVisual(std::string(c.logical)), c.visual) << c.logical;
}

// A line of a wrapped paragraph takes the paragraph's direction, not its own first letter's.
TEST(BidiTextTest, ALineTakesTheDirectionOfItsParagraph) {
  EXPECT_TRUE(BidiText::IsRightToLeft(U"123 שלום Salon"));
  EXPECT_FALSE(BidiText::IsRightToLeft(U"Salon שלום"));
  EXPECT_FALSE(BidiText::IsRightToLeft(U"123 !"));
  EXPECT_EQ(BidiText::ToVisual(U"Wi-Fi או", true), U"וא Wi-Fi");
  EXPECT_EQ(BidiText::ToVisual(U"Wi-Fi.", true), U".Wi-Fi");
  EXPECT_EQ(BidiText::ToVisual(U"או Wi-Fi", false), U"וא Wi-Fi");
  EXPECT_EQ(BidiText::ToVisual(U"Salon", false), U"Salon");
}

}  // namespace
}  // namespace engine
