#include "DromelSDK/TimeFormatUtil.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

std::string TimeFormatUtil::ToHms(double seconds, bool allowNegativeSign) {
  if (!std::isfinite(seconds)) return "00:00:00";
  // To the millisecond first, so 59.9996 s reads as a full minute. A half can only decide the
  // seconds at n.9995, where up and to-even agree.
  double ms = std::floor(std::fabs(seconds) * 1000.0 + 0.5);
  // Far outside what the game measures; clamped so the conversion stays defined.
  constexpr double kMaxMs = 9.2e18;
  int64_t total = static_cast<int64_t>(ms < kMaxMs ? ms : kMaxMs);
  int64_t wholeSeconds = total / 1000;
  int64_t h = wholeSeconds / 3600;
  int64_t m = wholeSeconds / 60 % 60;
  int64_t s = wholeSeconds % 60;
  std::string text = fmt::format("{:02}:{:02}:{:02}", h, m, s);
  if (seconds < 0 && allowNegativeSign) text.insert(text.begin(), '-');
  return text;
}

std::string TimeFormatUtil::ToHms(float seconds, bool allowNegativeSign) {
  return ToHms(static_cast<double>(seconds), allowNegativeSign);
}
