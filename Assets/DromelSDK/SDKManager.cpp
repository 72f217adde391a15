/*
 * Brings up the analytics facade before the ad manager in Awake, then in Start subscribes two
 * logging handlers to the ad manager's load events. Both go through Instance, which returns null
 * once a service has been destroyed, so its result is tested before use.
 */
#include "DromelSDK/SDKManager.h"

#include <fmt/format.h>

#include <functional>

#include "DromelSDK/AdManager.h"
#include "DromelSDK/FirebaseManager.h"
#include "engine/core/Log.h"

namespace {
// Made once and reused, like the handlers a phone build would keep in static fields.
const std::function<void(AdUnitConfig::AdType)>& LoadedHandler() {
  static const std::function<void(AdUnitConfig::AdType)> handler = [](AdUnitConfig::AdType type) {
    engine::Log::Info(std::string("OnAdLoaded:") + AdUnitConfig::AdTypeName(type));
  };
  return handler;
}
const std::function<void(AdUnitConfig::AdType, const platform::ads::AdError&)>& FailedHandler() {
  static const std::function<void(AdUnitConfig::AdType, const platform::ads::AdError&)> handler =
      [](AdUnitConfig::AdType type, const platform::ads::AdError& error) {
        engine::Log::Error(
            fmt::format("OnAdFailedToLoad:{}, error:{}", AdUnitConfig::AdTypeName(type), error.GetMessage()));
      };
  return handler;
}
}  // namespace

void SDKManager::Awake() {
  if (FirebaseManager* firebase = FirebaseManager::Instance()) firebase->Init();
  if (AdManager* ads = AdManager::Instance()) ads->Init();
}

void SDKManager::Start() {
  AdManager* ads = AdManager::Instance();
  if (!ads) return;
  // Awake has already run Init by now, so an event raised inside that Init call comes too early to
  // be logged here.
  ads->OnAdLoaded.Add(LoadedHandler());
  ads->OnAdFailedToLoad.Add(FailedHandler());
}
