#pragma once
// Retry counts of the units of one ad type and the back-off they give: the base delay doubled
// for every counted failure, plus a random jitter.
#include <cstdint>
#include <map>
#include <string>

class AdRetryManager {
 public:
  AdRetryManager(int32_t maxRetryAttempts, float baseDelaySeconds, float jitterRangeSeconds);

  void IncreaseRetryCount(const std::string& adName);
  void ResetRetryCount(const std::string& adName);
  // 0 for a name never counted.
  int32_t GetRetryCount(const std::string& adName) const;
  // baseDelaySeconds × 2^count + a uniform draw in [0, jitterRangeSeconds].
  float GetRetryDelay(const std::string& adName) const;
  bool ShouldRetry(const std::string& adName) const;

 private:
  int32_t maxRetryAttempts;
  float baseDelaySeconds;
  float jitterRangeSeconds;
  std::map<std::string, int32_t> retryCounts;
};
