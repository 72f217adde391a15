#include "Base/Ads/Scripts/TAdManager.h"

#include "DromelSDK/AdManager.h"
#include "engine/core/SceneSingleton.h"

engine::Ref<TAdManager> TAdManager::instance;

void TAdManager::Awake() {
  // A second loading scene brings a second facade; the first one stays.
  engine::SceneSingleton::Claim(instance, this, engine::SceneSingleton::LaterCopy::Destroy);
}

void TAdManager::OnDestroy() { engine::SceneSingleton::Release(instance, this); }

void TAdManager::ShowInterstitial(AdUnitConfig::AdType type, const std::string& position,
                                  std::function<void()> onComplete) {
  const bool shown = interstitialReady;
  if (shown) {
    interstitialReady = false;
    shownInterstitials.push_back({type, position});
  }
  if (onComplete) onComplete();
  // No native interstitial was shown: the caller has moved on, the orchestrator decides the rest.
  if (!shown)
    if (AdManager* ads = AdManager::Instance()) ads->ShowAd(type, position);
}
