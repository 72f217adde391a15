/*
 * Carries one placement from load to close, with two pieces of state: the status, which is the
 * last step reached, and canShowAd, which tells whether a loaded ad is held. LoadAd offers the ad
 * unit ids to the plugin one at a time, and the plugin's answers move the load on or end it.
 * ShowAd measures the placeholder and passes its pixel rectangle to the plugin. Results go through
 * RaiseResult, whose handlers may start a new load or show before it returns, so state is settled
 * before raising.
 */
#include "Base/Ads/Scripts/TobrelAd.h"

#include <algorithm>
#include <exception>

#include "Base/Ads/Scripts/TobrelPlugin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Json.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "platform/attribution/AttributionClient.h"

using engine::Log;

const char* TobrelAd::AdEventName(AdEvent e) {
  switch (e) {
    case AdEvent::None: return "None";
    case AdEvent::LoadRequest: return "LoadRequest";
    case AdEvent::LoadAvaiable: return "LoadAvaiable";
    case AdEvent::LoadNotAvaiable: return "LoadNotAvaiable";
    case AdEvent::LoadTimeOut: return "LoadTimeOut";
    case AdEvent::ShowRequest: return "ShowRequest";
    case AdEvent::Show: return "Show";
    case AdEvent::ShowFailed: return "ShowFailed";
    case AdEvent::ShowSuccess: return "ShowSuccess";
    case AdEvent::Click: return "Click";
  }
  return "Unknown";
}

// LoadAvaiable is not final, so a one-shot callback set for a load stays on for the results of the
// show that follows.
bool TobrelAd::IsFinal(AdEvent e) {
  return e == AdEvent::None || e == AdEvent::LoadNotAvaiable || e == AdEvent::LoadTimeOut || e == AdEvent::ShowFailed ||
         e == AdEvent::ShowSuccess;
}

void TobrelAd::Awake() {
  if (placeholderGo) {
    placeholderRectransform = dynamic_cast<engine::RectTransform*>(placeholderGo->transform());
    placeholderGo->SetActive(false);
  }
  // The plugin's answers are addressed to the object by the placement's name.
  gameObject()->name = placementName;
  // Runs after the renaming, so the plugin instance is made for a name the object already carries.
  InitializePlugin();
}

void TobrelAd::Start() {
  if (loadOnStart) LoadAd();
}

// A failure is only logged and leaves adInstance empty; LoadAd then tries to create it once more.
void TobrelAd::InitializePlugin() {
  try {
    adInstance = TobrelPlugin::CreateAdInstance(ManagerClassName, placementName);
  } catch (const std::exception& e) { Log::Error(Tag() + "Android plugin init failed: " + e.what()); }
}

void TobrelAd::LoadAd() {
  if (priorityAdUnitIds.empty()) {
    Log::Warning(Tag() + "No ad unit IDs in priorityAdUnitIds. Aborting load.");
    RaiseResult(AdEvent::LoadNotAvaiable);
    return;
  }
  // A self-showing ad that is already loaded is used up before another one is requested.
  if (canShowAd && showOnLoaded) {
    ShowAd();
    return;
  }
  // A loaded ad that does not show itself is replaced by a fresh load.
  status = AdEvent::LoadRequest;
  // The instance is missing after a failed creation and after each DestroyAd, which drops it.
  if (!adInstance) InitializePlugin();
  if (!adInstance) {
    Log::Error(Tag() + "LoadAd: adInstance is null after InitializePlugin.");
    // Without a plugin no id can load: the callers fall back as for every id failed, rather
    // than waiting for an answer that never comes.
    AllIdsFailed();
    return;
  }
  currentAdIndex = 0;
  TryLoadWithCurrentIndex();
}

// Asks for one id and returns; OnAdFailedToLoad calls it again with the next index. The loop
// itself passes only over ids that fail on the spot. With three ids, the first empty and the
// second refused by an exception, the index goes 0, 1, 2 and the third is requested. If its answer
// is a failure too, the index reaches 3, the count, and the load ends in AllIdsFailed.
void TobrelAd::TryLoadWithCurrentIndex() {
  const auto count = static_cast<int32_t>(priorityAdUnitIds.size());
  while (currentAdIndex < count) {
    const std::string& id = priorityAdUnitIds[static_cast<size_t>(currentAdIndex)];
    if (id.empty()) {
      ++currentAdIndex;
      continue;
    }
    if (!adInstance) {
      Log::Error(Tag() + "adInstance null. Cannot load.");
      AllIdsFailed();
      return;
    }
    try {
      TobrelPlugin::LoadAd(adInstance, id, layoutName, static_cast<int>(desiredAspectRatio),
                           static_cast<int>(desiredScaleType), showCloseButtonAfterSeconds,
                           enableCloseButtonAfterSeconds, isSupportMedia);
      return;  // the plugin's answer goes on with the load
    } catch (const std::exception& e) {
      // A plugin that refuses the call counts as this id failing.
      Log::Warning(Tag() + "loadAd exception: " + e.what());
      ++currentAdIndex;
    }
  }
  AllIdsFailed();
}

// The result comes before the event, so handlers of onAllIdsFailed already read LoadNotAvaiable as
// the status.
void TobrelAd::AllIdsFailed() {
  canShowAd = false;
  RaiseResult(AdEvent::LoadNotAvaiable);
  onAllIdsFailed.Raise();
}

void TobrelAd::OnAdLoaded(const std::string& text) {
  // Status and canShowAd are set before the result is raised, because a handler may call ShowAd
  // straight away.
  status = AdEvent::LoadAvaiable;
  canShowAd = true;
  if (!text.empty()) {
    // An unreadable text still counts as loaded; it only leaves the adapter's name as it was.
    auto response = engine::Json::FromJson<AdResponseData>(text);
    if (response && !response.value.mediationName.empty()) adapterName = response.value.mediationName;
  }
  RaiseResult(status);
  // If a handler has already shown the ad, the IsShowing check in ShowAd keeps this call from
  // showing it twice.
  if (showOnLoaded) ShowAd();
}

void TobrelAd::OnAdFailedToLoad(const std::string&) {
  canShowAd = false;
  ++currentAdIndex;
  if (currentAdIndex < static_cast<int32_t>(priorityAdUnitIds.size()))
    TryLoadWithCurrentIndex();
  else
    AllIdsFailed();
}

// ShowSuccess still counts as showing: the ad remains up until a destroy sets the status to None.
bool TobrelAd::IsShowing() const {
  return status == AdEvent::ShowRequest || status == AdEvent::Show || status == AdEvent::ShowSuccess;
}

void TobrelAd::ShowAd() {
  // The caller still gets a result when nothing can be shown or the ad is already up: the current
  // status is raised again.
  if (!canShowAd || IsShowing()) {
    RaiseResult(status);
    return;
  }
  if (!adInstance) {
    // Nothing can draw the ad: report it shown and gone, so that whoever waits for its close
    // moves on.
    Log::Warning(Tag() + "ShowAd: no plugin instance for the loaded ad.");
    canShowAd = false;
    RaiseResult(AdEvent::ShowSuccess);
    RaiseResult(AdEvent::None);
    return;
  }
  status = AdEvent::ShowRequest;
  // Has to come before the measuring below, since it also settles uiCamera, which GetScreenRect
  // uses for a canvas that is not an overlay.
  if (!isHasCamera()) {
    Log::Warning(Tag() + "ShowAd: no camera for the canvas; the ad is destroyed instead of shown.");
    DestroyAd();
    RaiseResult(status);  // a None handler may have started a new load meanwhile
    return;
  }
  SetPlaceholderShown(true);
  // All zeros mean not measured yet. The first measured rectangle is kept for later shows, so
  // moving the placeholder afterwards does not move the ad.
  if (placeholderRect.x == 0 && placeholderRect.y == 0 && placeholderRect.width == 0 && placeholderRect.height == 0)
    placeholderRect = GetScreenRect();
  try {
    TobrelPlugin::ShowAd(adInstance, static_cast<int>(placeholderRect.x), static_cast<int>(placeholderRect.y),
                         static_cast<int>(placeholderRect.width), static_cast<int>(placeholderRect.height));
  } catch (const std::exception& e) {
    Log::Warning(Tag() + "showAd exception: " + e.what());
    // An exception is handled like the plugin's own failure answer, so the placeholder is hidden
    // again and listeners hear ShowFailed.
    OnAdShowFailed(e.what());
    return;
  }
  RaiseResult(status);
}

// An overlay canvas needs no camera. For other modes the canvas's own camera comes first, then the
// main one, which is also given to a canvas that has none so that both use the same. If neither
// exists, uiCamera stays empty and the next show looks again.
bool TobrelAd::isHasCamera() {
  if (!canvas) return false;
  if (canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay) {
    uiCamera = nullptr;
    return true;
  }
  if (!uiCamera) uiCamera = canvas->worldCamera ? canvas->worldCamera.get() : engine::Camera::main();
  if (!canvas->worldCamera) canvas->worldCamera = uiCamera;
  return static_cast<bool>(uiCamera);
}

engine::ScreenRect TobrelAd::GetPlaceholderRect() const { return GetScreenRect(); }

// Turns the placeholder's corners into whole pixels, flipping y because screen points count from
// the bottom while the result counts from the top. On a screen 1920 high, a strip from y 0 to y
// 150 gives y = 1920 - 150 = 1770 and height 150. Width and height are held at zero or more, and a
// missing placeholder or canvas gives an all-zero rectangle.
engine::ScreenRect TobrelAd::GetScreenRect() const {
  if (!placeholderRectransform || !canvas) {
    Log::Error("Placeholder or Canvas is not assigned.");
    return {};
  }
  const auto corners = placeholderRectransform->GetWorldCorners();
  const engine::Camera* camera =
      canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay ? nullptr : uiCamera.get();
  const engine::Vector2 bottomLeft = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
  const engine::Vector2 topRight = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
  const double screenH = engine::Screen::height();
  engine::ScreenRect r;
  r.x = static_cast<float>(TobrelPlugin::NearestPixel(bottomLeft.x));
  r.y = static_cast<float>(TobrelPlugin::NearestPixel(screenH - topRight.y));
  r.width = static_cast<float>(TobrelPlugin::NearestPixel(std::max(0.0, double(topRight.x) - bottomLeft.x)));
  r.height = static_cast<float>(TobrelPlugin::NearestPixel(std::max(0.0, double(topRight.y) - bottomLeft.y)));
  return r;
}

void TobrelAd::DestroyAd() {
  canShowAd = false;
  status = AdEvent::None;
  SetPlaceholderShown(false);
  try {
    // Addressed by placement name, so it does not depend on adInstance. If it throws, the local
    // state is still cleared and None is still raised.
    TobrelPlugin::DestroyAd(ManagerClassName, placementName);
  } catch (const std::exception& e) { Log::Warning(Tag() + "DestroyAd error: " + e.what()); }
  // The next load asks the plugin for the instance again.
  adInstance.Dispose();
  adInstance = platform::AndroidJavaObject();
  // Raised last, because a None handler may call LoadAd at once and create a new instance. Raised
  // any earlier, that new instance would be the one disposed of above.
  RaiseResult(AdEvent::None);
}

void TobrelAd::SetPlaceholderShown(bool shown) {
  if (placeholderGo) placeholderGo->SetActive(shown);
}

void TobrelAd::RaiseResult(AdEvent e) {
  // Runs a copy, so a callback that replaces _oneShotCallback does not destroy the function being
  // executed.
  auto oneShot = _oneShotCallback;
  // Written before the handlers and not touched after them: a handler of None may start a load,
  // and its LoadRequest must stand.
  status = e;
  if (oneShot) {
    try {
      oneShot(e);
    } catch (const std::exception& ex) { Log::Warning(Tag() + "one-shot callback error: " + ex.what()); }
  }
  try {
    // Runs even if the one-shot callback threw, so one failing listener does not silence the
    // others.
    onResult.Raise(e);
  } catch (const std::exception& ex) { Log::Warning(Tag() + "onResult event error: " + ex.what()); }
  // A one-shot set by a handler of a final result goes with it.
  if (IsFinal(e)) _oneShotCallback = nullptr;
}

void TobrelAd::OnAdShown(const std::string&) { RaiseResult(AdEvent::Show); }

void TobrelAd::OnAdShowFailed(const std::string&) {
  RaiseResult(AdEvent::ShowFailed);
  SetPlaceholderShown(false);
}

void TobrelAd::OnAdShowSuccess(const std::string&) { RaiseResult(AdEvent::ShowSuccess); }

void TobrelAd::OnAdClicked(const std::string&) { RaiseResult(AdEvent::Click); }

// Unlike DestroyAd, this keeps adInstance, so the next load reuses it. canShowAd is cleared before
// the raise so that a handler calling LoadAd starts a real load instead of showing the ad that has
// gone.
void TobrelAd::OnAdDestroyed(const std::string&) {
  canShowAd = false;
  status = AdEvent::None;
  SetPlaceholderShown(false);
  RaiseResult(AdEvent::None);
}

// Failures here, from unreadable text to a refused report, end as one warning and do not change
// the ad's status.
void TobrelAd::OnAdPaid(const std::string& text) {
  if (text.empty()) return;
  try {
    Log::Info(Tag() + "OnAdPaid message: " + text);
    auto paid = engine::Json::FromJson<AdValueData>(text);
    if (!paid) throw std::runtime_error(paid.error);
    // Micros to whole units: a valueMicros of 2500 is 0.0025 of the currency.
    const double revenue = static_cast<double>(paid.value.valueMicros) / 1'000'000.0;
    const std::string currency = paid.value.currencyCode.empty() ? "USD" : paid.value.currencyCode;
    Log::Infof("[{0}] Ad paid event: {1} {2} (precision: {3}) via {4}", placementName, revenue, currency,
               paid.value.precision, adapterName);
    // The adapter name is the one from the latest load that gave one, or Unknown before that.
    if (!platform::attribution::AttributionClient::LogAdRevenue(
            adapterName, platform::attribution::MediationNetwork::GoogleAdMob, currency, revenue,
            {{"ad_unit", placementName}, {"placement", itemName}, {"ad_type", "native"}}))
      throw std::runtime_error("the attribution client did not take the report");
  } catch (const std::exception& e) { Log::Warning(Tag() + "OnAdPaid parse error: " + e.what()); }
}

// The parameters are taken by value because the routine goes on over later frames, when a caller's
// own objects may be gone.
engine::Routine TobrelAd::IELoadAd(std::function<void(AdEvent)> callback, std::string label, float timeOut) {
  // Set before LoadAd, which can raise its failure before it returns.
  _oneShotCallback = std::move(callback);
  if (!label.empty()) itemName = label;
  if (!canShowAd) LoadAd();
  float elapsed = 0;
  while (status != AdEvent::LoadAvaiable) {
    elapsed += engine::Time::deltaTime();
    // Time is added before the test, so with a limit of 1 s and frames of 0.25 s the fourth pass
    // gives up, and a limit of 0 gives up without waiting a frame. Giving up does not cancel the
    // plugin's load; a late answer still marks the ad as loaded.
    if (elapsed >= timeOut) {
      RaiseResult(AdEvent::LoadTimeOut);
      co_return;
    }
    if (status == AdEvent::LoadNotAvaiable) {
      RaiseResult(AdEvent::LoadNotAvaiable);
      co_return;
    }
    co_await engine::NextFrame();
  }
  if (showOnLoaded) ShowAd();
  while (IsShowing()) co_await engine::NextFrame();
}

engine::Routine TobrelAd::IEShowAd(std::function<void(AdEvent)> callback, std::string label) {
  _oneShotCallback = std::move(callback);
  if (!label.empty()) itemName = label;
  // Without a loaded ad no show is attempted. Otherwise the routine lasts until the status leaves
  // the showing states, as it does on a close or a failed show.
  if (canShowAd) ShowAd();
  while (IsShowing()) co_await engine::NextFrame();
}
