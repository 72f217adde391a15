/*
 * Tests the wall clock: setting it, moving it with real time or by days, and reading, writing and
 * counting dates. Real time is advanced through the world's Clock, so no test waits for it to
 * pass. The date functions in the last test are called without a world.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineCore.h"
#include "engine/core/WallClock.h"
#include "engine/testing/TestWorld.h"

namespace {

using engine::LocalDateTime;
using engine::WallClock;

TEST(WallClockTest, MovesWithRealTimeAndJumps) {
  engine::TestWorld world;
  ASSERT_TRUE(WallClock::SetStart({2024, 2, 28, 23, 59, 30}));
  // Crosses midnight into 29 February, as 2024 is a leap year.
  world.Core().Clock().AdvanceRealTime(45LL * 1'000'000'000);  // also while paused: real time, not game time
  EXPECT_EQ(WallClock::Now(), (LocalDateTime{2024, 2, 29, 0, 0, 15}));
  WallClock::JumpDays(-1);
  EXPECT_EQ(WallClock::Now(), (LocalDateTime{2024, 2, 28, 0, 0, 15}));
  EXPECT_FALSE(WallClock::SetStart({2023, 2, 29, 0, 0, 0}));
  EXPECT_EQ(WallClock::Now().day, 28) << "a refused start leaves the clock as it was";
}

// Now() drops the fraction of a second; NowTime() keeps it, on the same reading.
TEST(WallClockTest, PreciseReadingKeepsTheFractionNowDrops) {
  using namespace std::chrono;
  engine::TestWorld world;
  ASSERT_TRUE(WallClock::SetStart({2025, 3, 10, 12, 0, 0}));
  world.Core().Clock().AdvanceRealTime(1'750'000'000);
  // 1.75 s is cut to 1, where rounding would give 2.
  EXPECT_EQ(WallClock::Now(), (LocalDateTime{2025, 3, 10, 12, 0, 1}));
  local_days day{year{2025} / 3 / 10};
  EXPECT_EQ(WallClock::NowTime(), day + 12h + 1750ms);
}

TEST(WallClockTest, DatesReadWriteAndCount) {
  EXPECT_EQ(WallClock::FormatDate({987, 3, 4, 5, 6, 7}), "0987-03-04");
  EXPECT_EQ(WallClock::ParseDate("2024-12-31"), (LocalDateTime{2024, 12, 31, 0, 0, 0}));
  // 24-12-31xx has the right ten characters, so length alone is not enough to accept a date.
  for (const char* bad : {"", "2024-1-31", "2024-13-01", "2023-02-29", "24-12-31xx", "2024/12/31", "2024-12-3a"})
    EXPECT_EQ(WallClock::ParseDate(bad), std::nullopt) << bad;
  // The count is to minus from, so it is negative when to comes earlier.
  const struct {
    LocalDateTime from, to;
    int64_t days;
  } cases[] = {
      {{2025, 3, 10, 23, 59, 0}, {2025, 3, 11, 0, 1, 0}, 1},  // calendar days, not 24-hour spans
      {{2025, 3, 10, 0, 0, 0}, {2025, 3, 10, 23, 0, 0}, 0},
      {{2025, 3, 10, 9, 0, 0}, {2025, 3, 9, 9, 0, 0}, -1},
      {{2024, 1, 1, 0, 0, 0}, {2025, 1, 1, 0, 0, 0}, 366},
  };
  for (const auto& c : cases) EXPECT_EQ(WallClock::DaysBetween(c.from, c.to), c.days);
}

}  // namespace
