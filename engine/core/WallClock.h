#pragma once
// The device's local date and time. It starts from the system's local time when first read (or from
// a start a test or a device profile sets) and then moves with the engine's real time, so a test
// clock drives it; Jump moves it by hand, as a user changing the device date would.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  bool operator==(const LocalDateTime&) const = default;
};

class WallClock {
 public:
  static LocalDateTime Now();
  // The same reading to the nanosecond, as a local time point (no zone), for schedules that
  // keep fractions of a second.
  static std::chrono::local_time<std::chrono::nanoseconds> NowTime();
  // From this moment Now() reads `local` plus the real time that passes. An invalid date is
  // refused with a warning and the clock keeps running as it was.
  static bool SetStart(const LocalDateTime& local);
  // Moves the clock forward (or back, negative) without touching real time.
  static void Jump(double seconds);
  static void JumpDays(int days) { Jump(days * 86400.0); }
  // Back to the system's local time.
  static void UseSystemClock();

  // "yyyy-MM-dd".
  static std::string FormatDate(const LocalDateTime& t);
  // Reads exactly "yyyy-MM-dd" naming a real date (time of day 00:00:00); anything else is none.
  static std::optional<LocalDateTime> ParseDate(std::string_view text);
  // Whole calendar days from `from`'s date to `to`'s date; negative when `to` is earlier.
  static int64_t DaysBetween(const LocalDateTime& from, const LocalDateTime& to);
};

}  // namespace engine
