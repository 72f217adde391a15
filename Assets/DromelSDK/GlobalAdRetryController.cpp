/*
 * Passes each call on to the AdRetryManager of its ad type and keeps a total over the four types
 * beside them. The map is filled in the constructor and gets no entries later, so a lookup that
 * finds nothing means a type without a manager, and each method has its own answer for that.
 */
#include "DromelSDK/GlobalAdRetryController.h"

#include "engine/core/Log.h"

using AdType = AdUnitConfig::AdType;

GlobalAdRetryController::GlobalAdRetryController() {
  retryManagers.emplace(AdType::Banner, AdRetryManager(2, 1.0f, 0.5f));
  retryManagers.emplace(AdType::Interstitial, AdRetryManager(3, 2.0f, 1.0f));
  retryManagers.emplace(AdType::Rewarded, AdRetryManager(4, 2.0f, 1.0f));
  retryManagers.emplace(AdType::AppOpen, AdRetryManager(2, 2.0f, 0.5f));
}

void GlobalAdRetryController::IncreaseRetry(AdType type, const std::string& adName) {
  auto it = retryManagers.find(type);
  if (it == retryManagers.end()) return;
  it->second.IncreaseRetryCount(adName);
  // Counts the retries of the four types together. ResetRetry leaves it alone, so it only grows
  // while the controller lives.
  ++totalRetryCount;
}

void GlobalAdRetryController::ResetRetry(AdType type, const std::string& adName) {
  auto it = retryManagers.find(type);
  if (it != retryManagers.end()) it->second.ResetRetryCount(adName);
}

int32_t GlobalAdRetryController::GetRetryCount(AdType type, const std::string& adName) const {
  auto it = retryManagers.find(type);
  return it == retryManagers.end() ? 0 : it->second.GetRetryCount(adName);
}

float GlobalAdRetryController::GetRetryDelay(AdType type, const std::string& adName) const {
  auto it = retryManagers.find(type);
  return it == retryManagers.end() ? 1.0f : it->second.GetRetryDelay(adName);
}

bool GlobalAdRetryController::ShouldRetry(AdType type, const std::string& adName) const {
  // The total is tested before the type, so once ten retries are recorded even a type without a
  // manager gets false.
  if (totalRetryCount >= globalRetryLimit) {
    engine::Log::Warning("[GlobalRetry] Total retry limit exceeded. No more retry allowed.");
    return false;
  }
  auto it = retryManagers.find(type);
  return it == retryManagers.end() || it->second.ShouldRetry(adName);
}
