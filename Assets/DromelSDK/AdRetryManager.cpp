/*
 * Keeps one failure count per ad name and turns it into a delay and a yes or no for another
 * attempt; the waiting and loading are left to the caller.
 */
#include "DromelSDK/AdRetryManager.h"

#include <cmath>

#include "engine/device/Random.h"

AdRetryManager::AdRetryManager(int32_t maxRetryAttempts, float baseDelaySeconds, float jitterRangeSeconds)
    : maxRetryAttempts(maxRetryAttempts), baseDelaySeconds(baseDelaySeconds), jitterRangeSeconds(jitterRangeSeconds) {}

void AdRetryManager::IncreaseRetryCount(const std::string& adName) { ++retryCounts[adName]; }

void AdRetryManager::ResetRetryCount(const std::string& adName) { retryCounts[adName] = 0; }

int32_t AdRetryManager::GetRetryCount(const std::string& adName) const {
  auto it = retryCounts.find(adName);
  return it == retryCounts.end() ? 0 : it->second;
}

// With a base of 2 s, three counted failures give 2 × 2^3 = 16 s before the jitter.
float AdRetryManager::GetRetryDelay(const std::string& adName) const {
  // A count past a float's range gives an endless delay, never an overflow.
  const float backOff = baseDelaySeconds * std::pow(2.0f, static_cast<float>(GetRetryCount(adName)));
  return backOff + engine::Random::Range(0.0f, jitterRangeSeconds);
}

// A limit of 3 allows counts 0 to 2 and refuses 3 until ResetRetryCount.
bool AdRetryManager::ShouldRetry(const std::string& adName) const {
  auto it = retryCounts.find(adName);
  return it == retryCounts.end() || it->second < maxRetryAttempts;
}
