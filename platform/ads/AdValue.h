#pragma once
// The value of one paid event.
#include <cstdint>
#include <string>

namespace platform::ads {

struct AdValue {
  enum class PrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
  std::int64_t Value = 0;  // micros of CurrencyCode
  PrecisionType Precision = PrecisionType::Unknown;
  std::string CurrencyCode = "USD";
};

}  // namespace platform::ads
