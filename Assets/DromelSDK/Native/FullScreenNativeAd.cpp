/*
 * Opens and closes the panel behind a native overlay and keeps the banner out of the way while it
 * is up. OpenPanelOnly and ShowFullScreenAd both hide the close button and the banner, then start
 * the timed routine ShowCloseAds. The button and the routine both end in CloseAd, which undoes the
 * opening. The handle autoClose links the two ways out: CloseAd stops a routine still waiting, and
 * the routine clears the handle before it calls CloseAd itself.
 */
#include "DromelSDK/Native/FullScreenNativeAd.h"

#include <chrono>
#include <string>

#include <fmt/format.h>

#include "DromelSDK/AdManager.h"
#include "DromelSDK/FirebaseManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Button.h"

using engine::Log;
using AdType = AdUnitConfig::AdType;

engine::Ref<FullScreenNativeAd> FullScreenNativeAd::instance;

namespace {
// The device's local time as minutes and seconds, for the log.
std::string MinutesSeconds() {
  const auto now = engine::WallClock::NowTime();
  // Taking midnight away from the reading leaves the time of day, which splits into its parts:
  // 14:05:09 is logged as "05:09".
  const std::chrono::hh_mm_ss<std::chrono::seconds> t(
      std::chrono::floor<std::chrono::seconds>(now - std::chrono::floor<std::chrono::days>(now)));
  return fmt::format("{:02}:{:02}", t.minutes().count(), t.seconds().count());
}
}  // namespace

void FullScreenNativeAd::Awake() {
  // More than one found means another copy exists besides this one. Leaving here skips the claim
  // and the subscription, so OnDestroy has no handler to remove.
  if (engine::FindObjectsOfType<FullScreenNativeAd>().size() > 1) {
    engine::Destroy(gameObject());
    return;
  }
  engine::SceneSingleton::Claim(instance, this, engine::SceneSingleton::LaterCopy::Destroy);
  if (panel) panel->SetActive(false);
  // The facade before it in the loading scene has made the ad manager; a panel makes no service.
  if (AdManager* ads = AdManager::InstanceIfAlive()) {
    // Records that adShownToken holds a real subscription, as OnDestroy removes nothing without
    // it.
    subscribed = true;
    adShownToken = ads->OnAdShown.Add([](AdType) {});
  }
}

void FullScreenNativeAd::OnDestroy() {
  engine::SceneSingleton::Release(instance, this);
  // closeListener stays 0 until Start has added the listener, so an object destroyed before that
  // skips this.
  if (closeButton && closeListener) closeButton->onClick.RemoveListener(closeListener);
  if (!subscribed) return;
  subscribed = false;
  if (AdManager* ads = AdManager::InstanceIfAlive()) ads->OnAdShown.Remove(adShownToken);
}

void FullScreenNativeAd::Start() {
  if (!closeButton) return;
  engine::Ref<FullScreenNativeAd> self(this);
  // The listener sits on the button, which may outlive this component, so the reference is tested
  // at each click.
  closeListener = closeButton->onClick.AddListener([self] {
    if (self) self->CloseAd();
  });
}

bool FullScreenNativeAd::IsShowAd() const { return panel && panel->activeSelf(); }

void FullScreenNativeAd::OpenPanelOnly() {
  if (_opened) return;
  _opened = true;
  Log::Info("OpenPanelOnly called");
  if (panel) panel->SetActive(true);
  if (closeButton) closeButton->gameObject()->SetActive(false);
  if (AdManager* ads = AdManager::Instance()) ads->HideBanner();
  StartAutoClose();
}

void FullScreenNativeAd::ShowFullScreenAd() {
  Log::Info("ShowFullScreenAd called");
  AdManager* ads = AdManager::Instance();
  // Tested before anything changes: a refusal leaves the panel, the banner and the timer as they
  // were.
  if (!ads || !ads->IsAdReady(AdType::NativeOverlay)) {
    Log::Error("NativeOverlayAd is not loaded yet.");
    return;
  }
  if (panel) panel->SetActive(true);
  if (closeButton) closeButton->gameObject()->SetActive(false);
  ads->ShowAd(AdType::NativeOverlay, "");
  ads->HideBanner();
  StartAutoClose();
}

void FullScreenNativeAd::StartAutoClose() { autoClose = StartRoutine(ShowCloseAds()); }

engine::Routine FullScreenNativeAd::ShowCloseAds() {
  Log::Info("ShowCloseAds called:" + MinutesSeconds());
  co_await engine::WaitForSecondsRealtime(AutoCloseSeconds);
  // The panel may have gone or been hidden by other code during the wait; then neither the close
  // nor the event follows.
  if (!panel) co_return;
  if (!panel->activeSelf()) {
    Log::Info("FullScreenNativeAd not closed, the panel is hidden: " + MinutesSeconds());
    co_return;
  }
  Log::Info("FullScreenNativeAd closed automatically: " + MinutesSeconds());
  autoClose = engine::RoutineHandle();  // this routine is the one ending: CloseAd has nothing to stop
  CloseAd();
  // Counts automatic closes only, since the button goes straight to CloseAd.
  if (FirebaseManager* analytics = FirebaseManager::Instance()) analytics->LogEvent("ad_native_auto_hide");
}

void FullScreenNativeAd::CloseAd() {
  // Lets OpenPanelOnly open the panel again; until then its guard turns further calls away.
  _opened = false;
  // A panel closed early takes its automatic close along, so that it cannot close a later one.
  if (autoClose.IsRunning()) StopRoutine(autoClose);
  autoClose = engine::RoutineHandle();
  if (AdManager* ads = AdManager::Instance()) ads->HideNativeOverlay();
  if (panel) panel->SetActive(false);
  if (closeButton) closeButton->gameObject()->SetActive(false);
  if (AdManager* ads = AdManager::Instance()) ads->LoadAdSequentially(AdType::Banner);
}
