#pragma once
// Durations as "hh:mm:ss" for the analytics events; hours are not wrapped at 24.
#include <string>

class TimeFormatUtil {
 public:
  static std::string ToHms(double seconds, bool allowNegativeSign = false);
  static std::string ToHms(float seconds, bool allowNegativeSign = false);
};
