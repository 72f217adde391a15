/*
 * Runs a break in play: an interstitial, then a panel whose close button unlocks after a
 * countdown. ShowPanel opens the panel and hands OnInterstitialDone to the ad facade; that sets
 * TimeRemain, which the repeating CountDownTime tick works down to zero. ClosePanel hides the
 * panel and its ad but leaves the tick running.
 */
#include "DromelSDK/PanelLoadAds.h"

#include <string>

#include "Base/Ads/Scripts/TAdManager.h"
#include "DromelSDK/AdManager.h"
#include "DromelSDK/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSingleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using engine::Log;
using AdType = AdUnitConfig::AdType;

engine::Ref<PanelLoadAds> PanelLoadAds::instance;

void PanelLoadAds::Awake() {
  // A copy that loses the claim leaves before subscribing, so its OnDestroy has no handler to
  // remove.
  if (!engine::SceneSingleton::Claim(instance, this, engine::SceneSingleton::LaterCopy::Destroy)) return;
  // The facade before it in the loading scene has made the ad manager; a panel makes no service.
  if (AdManager* ads = AdManager::InstanceIfAlive()) {
    subscribed = true;
    adLoadedToken = ads->OnAdLoaded.Add([](AdType) {});
  }
}

void PanelLoadAds::OnDestroy() {
  engine::SceneSingleton::Release(instance, this);
  if (!subscribed) return;
  subscribed = false;
  if (AdManager* ads = AdManager::InstanceIfAlive()) ads->OnAdLoaded.Remove(adLoadedToken);
}

void PanelLoadAds::Start() {
  // The tick is found by name, so the string must match the one in DeclareMessages.
  InvokeRepeating("CountDownTime", 1, 1);
  if (panel) panel->SetActive(false);
}

bool PanelLoadAds::IsPanelActive() const { return panel && panel->activeSelf(); }

void PanelLoadAds::ShowPanel() {
  Log::Info("ShowPanel Load Ads");
  AdManager* ads = AdManager::Instance();
  if (!ads || !ads->IsDurationPanelBreak()) return;
  if (panel) panel->SetActive(true);
  // The interstitial may close after this object has gone (the app quitting).
  engine::Ref<PanelLoadAds> self(this);
  auto done = [self] {
    if (self) self->OnInterstitialDone();
  };
  // Without a facade the countdown starts at once, so the open panel can still be closed.
  if (TAdManager* facade = TAdManager::Instance())
    facade->ShowInterstitial(AdType::Interstitial, "loadads", done);
  else
    done();
}

void PanelLoadAds::OnInterstitialDone() {
  Log::Info("ShowPanel Load Ads - OnComplete Interstitial");
  // Locked here rather than at the next tick, which may be up to a second away.
  if (btnCountDown) btnCountDown->interactable = false;
  TimeRemain = GameConfig::CountDownTime;
  ShowTimeRemain();
  if (AdManager* ads = AdManager::Instance()) ads->ShowAd(AdType::MREC, "");
}

void PanelLoadAds::ShowTimeRemain() {
  if (txtCountDown) txtCountDown->text = std::to_string(TimeRemain);
}

void PanelLoadAds::CountDownTime() {
  // With TimeRemain at 3, the ticks show 3, 2 and 1, and the fourth unlocks the button. Later
  // ticks repeat this branch with the same result.
  if (TimeRemain <= 0) {
    if (btnCountDown) btnCountDown->interactable = true;
    if (txtCountDown) txtCountDown->text = "Close";
    return;
  }
  if (btnCountDown) btnCountDown->interactable = false;
  ShowTimeRemain();
  --TimeRemain;
}

void PanelLoadAds::ClosePanel() {
  if (panel) panel->SetActive(false);
  // Even when no interstitial was shown through the panel, as the game has always done.
  if (AdManager* ads = AdManager::Instance()) {
    ads->UpdateTimeShow();
    ads->HideMREC();
  }
}
