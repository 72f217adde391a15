/*
 * Compares the text ToHms gives for a table of seconds with the expected hours, minutes and
 * seconds, then repeats a few values as floats.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DromelSDK/TimeFormatUtil.h"

namespace {

TEST(TimeFormatUtilTest, ToHmsRoundsToTheMillisecondThenDropsThem) {
  struct Case {
    double seconds;
    // When true, a value below zero gets a minus, even if it rounds to nothing: -0.0001 gives
    // "-00:00:00", but -0.0 gives none.
    bool sign;
    const char* expected;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // 59.9996 rounds to the millisecond first; hours are not wrapped at 24.
  const Case cases[] = {
      {0, true, "00:00:00"},        {3725.4, false, "01:02:05"}, {59.9996, false, "00:01:00"},
      {59.9994, false, "00:00:59"}, {90000, false, "25:00:00"},  {360000, false, "100:00:00"},
      {5405, true, "01:30:05"},     {-5, true, "-00:00:05"},     {-5, false, "00:00:05"},
      {-0.0001, true, "-00:00:00"}, {-0.0, true, "00:00:00"},    {-3725.4, true, "-01:02:05"},
      {nan, true, "00:00:00"},      {inf, true, "00:00:00"},     {-inf, true, "00:00:00"},
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(TimeFormatUtil::ToHms(c.seconds, c.sign), c.expected);
  }
}

TEST(TimeFormatUtilTest, FloatFormWidensToDouble) {
  EXPECT_EQ(TimeFormatUtil::ToHms(2.0f, true), "00:00:02");
  // -61.5 is exact as a float; dropping the half second leaves 61, one minute and one second.
  EXPECT_EQ(TimeFormatUtil::ToHms(-61.5f, true), "-00:01:01");
  EXPECT_EQ(TimeFormatUtil::ToHms(std::nanf(""), true), "00:00:00");
}

}  // namespace
