/*
 * Checks the range of the retry delay by sampling it, as the jitter makes a single value
 * unpredictable. Each case raises the failure count for one type and name, draws 200 delays,
 * compares their extremes with the expected bounds, and then resets the count.
 */
#include "DromelSDK/GlobalAdRetryController.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

namespace {

using AdType = AdUnitConfig::AdType;

// The back-off of each type: base × 2^count plus a jitter of up to the type's range.
TEST(GlobalAdRetryControllerTest, DelaysDoubleWithTheCountOfTheNameAndTypesWithoutATableWaitOneSecond) {
  engine::TestWorld world;
  const struct {
    AdType type;
    int failures;
    float low, high;
  } cases[] = {
      {AdType::Banner, 0, 1.0f, 1.5f},         {AdType::Banner, 2, 4.0f, 4.5f},   {AdType::Interstitial, 1, 4.0f, 5.0f},
      {AdType::Interstitial, 3, 16.0f, 17.0f}, {AdType::Rewarded, 0, 2.0f, 3.0f}, {AdType::AppOpen, 1, 4.0f, 4.5f},
      {AdType::RewardedInter, 5, 1.0f, 1.0f},  {AdType::MREC, 2, 1.0f, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(AdUnitConfig::AdTypeName(c.type)) + " after " + std::to_string(c.failures));
    GlobalAdRetryController retry;
    for (int i = 0; i < c.failures; ++i) retry.IncreaseRetry(c.type, "unit");
    // If this count leaked into "unit", the delay would double and break the upper bound.
    retry.IncreaseRetry(c.type, "other");  // counts are kept per name
    float lowest = 1e9f, highest = 0;
    for (int draw = 0; draw < 200; ++draw) {
      const float d = retry.GetRetryDelay(c.type, "unit");
      lowest = std::min(lowest, d);
      highest = std::max(highest, d);
    }
    EXPECT_GE(lowest, c.low);
    EXPECT_LE(highest, c.high);
    // The draws must spread over more than half the range, so a constant delay inside the bounds
    // still fails.
    if (c.high > c.low) { EXPECT_GT(highest - lowest, (c.high - c.low) / 2) << "no jitter"; }
    retry.ResetRetry(c.type, "unit");
    EXPECT_EQ(retry.GetRetryCount(c.type, "unit"), 0);
  }
}

}  // namespace
