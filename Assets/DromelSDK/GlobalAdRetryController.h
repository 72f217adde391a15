#pragma once
// Retry bookkeeping of every ad type that has a back-off table (Banner, Interstitial, Rewarded,
// AppOpen), by unit name; other types count nothing and retry after one second.
#include <cstdint>
#include <map>
#include <string>

#include "DromelSDK/AdRetryManager.h"
#include "DromelSDK/AdUnitConfig.h"

class GlobalAdRetryController {
 public:
  GlobalAdRetryController();

  void IncreaseRetry(AdUnitConfig::AdType type, const std::string& adName);
  void ResetRetry(AdUnitConfig::AdType type, const std::string& adName);
  int32_t GetRetryCount(AdUnitConfig::AdType type, const std::string& adName) const;
  float GetRetryDelay(AdUnitConfig::AdType type, const std::string& adName) const;
  // Nothing in the game asks it: the limit that works is the ad manager's count above 3.
  bool ShouldRetry(AdUnitConfig::AdType type, const std::string& adName) const;

 private:
  std::map<AdUnitConfig::AdType, AdRetryManager> retryManagers;
  int32_t globalRetryLimit = 10;
  int32_t totalRetryCount = 0;
};
