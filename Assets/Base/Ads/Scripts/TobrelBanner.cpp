/*
 * Takes one banner from load to show and on to destroy, with RaiseResult as the way out for
 * results. LoadAd resets _currentIndex and TryLoadCurrentId sends the first usable id; the
 * plugin's answer then comes back through OnAdLoaded, which may show the banner, or
 * OnAdFailedToLoad, which moves on to the next id. _isLoading and _isShowing turn away calls that
 * arrive while such a step runs. adInstance can be empty between steps, so loading and showing go
 * through EnsureAdInstance first.
 */
#include "Base/Ads/Scripts/TobrelBanner.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include <fmt/format.h>

#include "Base/Ads/Scripts/TobrelPlugin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

using engine::Log;

namespace {
// An empty id counts as blank too, since all_of is true for no characters. The unsigned char
// parameter matters because isspace is undefined for negative char values.
bool IsBlank(const std::string& id) {
  return std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Results after which RaiseResult drops the one-shot. LoadAvaiable is not among them, so a
// one-shot given to LoadAd also hears the show that follows the load.
bool IsFinal(TobrelBanner::AdEvent e) {
  using E = TobrelBanner::AdEvent;
  return e == E::None || e == E::LoadNotAvaiable || e == E::LoadTimeOut || e == E::ShowFailed || e == E::ShowSuccess ||
         e == E::Destroyed;
}
}  // namespace

const char* TobrelBanner::AdEventName(AdEvent e) {
  // The first ten are the native ad's own results.
  return e == AdEvent::Destroyed ? "Destroyed" : TobrelAd::AdEventName(static_cast<TobrelAd::AdEvent>(e));
}

std::string TobrelBanner::Prefix() const { return _tag + " [" + itemName + "/" + placementName + "] "; }

void TobrelBanner::Info(const std::string& message) const {
  if (verboseLog) Log::Info(Prefix() + message);
}

void TobrelBanner::Warn(const std::string& message) const { Log::Warning(Prefix() + message); }

void TobrelBanner::Awake() {
  gameObject()->name = placementName;
  InitializePlugin();
}

void TobrelBanner::Start() {
  if (loadOnStart) LoadAd();
}

void TobrelBanner::OnDestroy() {
  StopAutoRefresh();
  if (adInstance) {
    // Going away: nothing is left to tell about a failure here.
    try {
      TobrelPlugin::DestroyAd(ManagerClassName, placementName);
    } catch (const std::exception&) {}
    adInstance.Dispose();
    adInstance = platform::AndroidJavaObject();
  }
  RaiseResult(AdEvent::Destroyed);
}

// A failure leaves adInstance empty instead of throwing, so Awake goes on and EnsureAdInstance
// tries again at the next load or show.
void TobrelBanner::InitializePlugin() {
  try {
    adInstance = TobrelPlugin::CreateAdInstance(ManagerClassName, placementName);
    Info("Android plugin initialized.");
  } catch (const std::exception& e) {
    Warn(std::string("Android plugin init failed: ") + e.what());
    adInstance = platform::AndroidJavaObject();
  }
}

bool TobrelBanner::EnsureAdInstance() {
  if (!adInstance) InitializePlugin();
  return static_cast<bool>(adInstance);
}

void TobrelBanner::LoadAd(std::function<void(AdEvent)> oneShot) {
  // Returns before oneShot is stored: during a running load the earlier one-shot stays and the new
  // one is dropped.
  if (_isLoading) return;
  _oneShot = std::move(oneShot);
  _isLoading = true;
  isReady = false;
  RaiseResult(AdEvent::LoadRequest);
  if (priorityAdUnitIds.empty()) {
    Warn("No ad unit IDs configured. Abort load.");
    _isLoading = false;
    RaiseResult(AdEvent::LoadNotAvaiable);
    return;
  }
  if (!EnsureAdInstance()) {
    _isLoading = false;
    RaiseResult(AdEvent::LoadNotAvaiable);
    return;
  }
  // Stopped only once the load can really start. After an abort above, a running refresh routine
  // lives on and tries again after its next wait; after a successful load, OnAdLoaded starts a new
  // one.
  StopAutoRefresh();
  _currentIndex = 0;
  TryLoadCurrentId();
}

// Sends the first id from _currentIndex on that is not blank and whose call does not throw, then
// leaves. With the ids "", "a", "b", index 0 is skipped and "a" goes out at 1; if it fails,
// OnAdFailedToLoad sets 2 and "b" goes out.
void TobrelBanner::TryLoadCurrentId() {
  const auto count = static_cast<int32_t>(priorityAdUnitIds.size());
  for (; _currentIndex < count; ++_currentIndex) {
    const std::string& id = priorityAdUnitIds[static_cast<size_t>(_currentIndex)];
    if (IsBlank(id)) continue;
    try {
      TobrelPlugin::LoadAd(adInstance, id, layoutName, static_cast<int>(desiredAspectRatio),
                           static_cast<int>(desiredScaleType), showCloseButtonAfterSeconds,
                           enableCloseButtonAfterSeconds, isSupportMedia);
      Info(fmt::format("Load try ID[{0}] = {1}", _currentIndex, id));
      return;  // the plugin's answer goes on with the load
    } catch (const std::exception& e) { Warn(std::string("loadAd exception: ") + e.what()); }
  }
  _isLoading = false;
  RaiseResult(AdEvent::LoadNotAvaiable);
  onAllIdsFailed.Raise();
}

void TobrelBanner::OnAdLoaded(const std::string&) {
  isReady = true;
  _isLoading = false;
  RaiseResult(AdEvent::LoadAvaiable);
  if (autoRefreshSeconds > 0) StartAutoRefresh();
  if (_wantShowAfterLoad || showOnLoaded) {
    // Cleared here so that a later load does not show the banner by itself when showOnLoaded is
    // off.
    _wantShowAfterLoad = false;
    ShowInternal();
  }
}

void TobrelBanner::OnAdFailedToLoad(const std::string&) {
  _isLoading = false;
  isReady = false;
  ++_currentIndex;
  if (_currentIndex < static_cast<int32_t>(priorityAdUnitIds.size())) {
    _isLoading = true;
    TryLoadCurrentId();
    // TryLoadCurrentId reports for itself when the remaining ids are blank or throw, so falling
    // through would report the failure twice.
    return;
  }
  RaiseResult(AdEvent::LoadNotAvaiable);
  onAllIdsFailed.Raise();
}

void TobrelBanner::ShowAd(std::function<void(AdEvent)> oneShot) {
  _oneShot = std::move(oneShot);
  if (_isShowing) return;
  if (isReady) {
    ShowInternal();
    return;
  }
  // A load already running picks this flag up in OnAdLoaded. A failed load leaves it set, so the
  // next successful one shows the banner.
  _wantShowAfterLoad = true;
  if (!_isLoading) LoadAd();
}

void TobrelBanner::ShowInternal() {
  if (_isShowing) return;
  _isShowing = true;
  RaiseResult(AdEvent::ShowRequest);
  if (!EnsureAdInstance()) {
    _isShowing = false;
    RaiseResult(AdEvent::ShowFailed);
    return;
  }
  try {
    PixelRect r = ComputeBannerRect();
    ClampRectIntoViewport(r);
    // For example, with viewH 1920 and height 90, a bottom banner at y 1830 would end at 1920 and
    // is sent at 1829. One taller than the viewport stays at 0.
    const int viewH = GetNativeViewportHeight();
    // A banner touching the viewport's bottom edge is lifted by one pixel.
    if (r.y + r.height >= viewH) r.y = std::max(0, viewH - r.height - 1);
    if (verboseLog)
      Log::Infof("{0} [{1}/{2}] FINAL -> x={3}, yTop={4}, w={5}, h={6}, ViewH={7}", _tag, itemName, placementName, r.x,
                 r.y, r.width, r.height, viewH);
    TobrelPlugin::ShowAd(adInstance, r.x, r.y, r.width, r.height);
    // Says only that the call returned without throwing; OnAdShowSuccess raises the same result
    // when the plugin reports it.
    RaiseResult(AdEvent::ShowSuccess);
    // Cleared after the event, so a ShowAd from a handler of that event does not enter this method
    // again.
    _isShowing = false;
  } catch (const std::exception& e) {
    Warn(std::string("showAd exception: ") + e.what());
    RaiseResult(AdEvent::ShowFailed);
    _isShowing = false;
  }
}

// The safe area's y counts from the bottom, so y plus height is its top edge. Screen height 2400
// with a safe area of y 60 and height 2240 gives a top edge of 2300, an inset of 100 and a
// viewport of 2300. A negative inset counts as none.
int TobrelBanner::GetNativeViewportHeight() {
  const int h = engine::Screen::height();
  const engine::ScreenRect safe = engine::Screen::safeArea();
  const int topInset = h - TobrelPlugin::NearestPixel(double(safe.y) + safe.height);
  const int viewH = topInset < 0 ? h : h - std::min(topInset, h);
  return std::max(1, viewH);
}

// Turns bottom-based safe area values into a y from the viewport's top. With viewH 2300,
// safeBottom 60, height 90 and offset 10, a bottom banner gets 2300 - 60 - 90 - 10 = 2140. safeTop
// is normally 0 because the viewport already leaves out the top inset.
TobrelBanner::PixelRect TobrelBanner::ComputeBannerRect() const {
  const int w = engine::Screen::width();
  const engine::ScreenRect safe = engine::Screen::safeArea();
  const int viewH = GetNativeViewportHeight();
  const int safeBottom = std::clamp(TobrelPlugin::NearestPixel(safe.y), 0, viewH);
  const int safeTop = std::clamp(viewH - TobrelPlugin::NearestPixel(double(safe.y) + safe.height), 0, viewH);
  const int off = std::max(0, verticalOffsetPx);
  PixelRect r;
  r.height = std::max(1, bannerHeightPx);
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow. Width 1080 with margin 40 gives x 40 and width 1000.
  r.x = std::clamp(horizontalMarginPx, 0, std::max(0, w - 1));
  r.width = std::clamp(w - 2 * horizontalMarginPx, 1, std::max(1, w));
  r.y = position == BannerPosition::Top ? off + safeTop : viewH - safeBottom - r.height - off;
  if (verboseLog)
    Log::Infof("{0} [{1}/{2}] ComputeRect -> viewH={3}, safeTop={4}, safeBottom={5}, x={6}, yTop={7}, w={8}, h={9}",
               _tag, itemName, placementName, viewH, safeTop, safeBottom, r.x, r.y, r.width, r.height);
  return r;
}

void TobrelBanner::ClampRectIntoViewport(PixelRect& rect) {
  rect.y = std::clamp(rect.y, 0, std::max(0, GetNativeViewportHeight() - rect.height));
}

void TobrelBanner::StartAutoRefresh() {
  StopAutoRefresh();
  if (autoRefreshSeconds > 0) _coRefresh = StartRoutine(CoAutoRefresh());
}

void TobrelBanner::StopAutoRefresh() {
  if (_coRefresh.IsRunning()) StopRoutine(_coRefresh);
  _coRefresh = engine::RoutineHandle();
}

engine::Routine TobrelBanner::CoAutoRefresh() {
  // A refresh whose reload starts ends this routine (LoadAd stops it); the next load starts another.
  while (autoRefreshSeconds > 0) {
    co_await engine::WaitForSecondsRealtime(autoRefreshSeconds);
    // Ends the refresh for good on an inactive banner; it resumes only when another load succeeds.
    if (!isActiveAndEnabled()) co_return;
    SafeCall([this] { DestroyAd(); });
    co_await engine::NextFrame();
    SafeCall([this] { LoadAd(); });
    if (showOnLoaded) ShowAd();
  }
}

// Leaves the refresh routine running, because CoAutoRefresh calls this in the middle of its own
// cycle, before the reload.
void TobrelBanner::DestroyAd() {
  isReady = false;
  status = AdEvent::None;
  if (adInstance) {
    try {
      TobrelPlugin::DestroyAd(ManagerClassName, placementName);
    } catch (const std::exception& e) { Warn(std::string("DestroyAd error: ") + e.what()); }
    adInstance.Dispose();
    adInstance = platform::AndroidJavaObject();
  }
  _isShowing = false;
  RaiseResult(AdEvent::None);
}

void TobrelBanner::OnAdShown(const std::string&) { RaiseResult(AdEvent::Show); }

void TobrelBanner::OnAdShowFailed(const std::string&) {
  _isShowing = false;
  RaiseResult(AdEvent::ShowFailed);
}

void TobrelBanner::OnAdShowSuccess(const std::string&) {
  _isShowing = false;
  RaiseResult(AdEvent::ShowSuccess);
}

void TobrelBanner::OnAdClicked(const std::string&) { RaiseResult(AdEvent::Click); }

void TobrelBanner::OnAdDestroyed(const std::string&) {
  _isShowing = false;
  isReady = false;
  RaiseResult(AdEvent::Destroyed);
}

// The status is set first, so handlers that read Status() see the new result. When a LoadAvaiable
// handler calls ShowAd, the show's results change the status but reach no listener.
void TobrelBanner::RaiseResult(AdEvent e) {
  status = e;
  // A result raised by a handler is only recorded: the running dispatch is not entered again.
  if (_isDispatchingEvent) return;
  _isDispatchingEvent = true;
  // Works on a copy, since the handler may call LoadAd or ShowAd, which replace _oneShot while it
  // is still running.
  if (auto oneShot = _oneShot) {
    try {
      oneShot(e);
    } catch (const std::exception& ex) { Warn(std::string("one-shot error: ") + ex.what()); }
  }
  try {
    onResult.Raise(e);
  } catch (const std::exception& ex) { Warn(std::string("onResult error: ") + ex.what()); }
  _isDispatchingEvent = false;
  if (IsFinal(e)) _oneShot = nullptr;
}

void TobrelBanner::SafeCall(const std::function<void()>& action) {
  if (!action) return;
  try {
    action();
  } catch (const std::exception& e) { Warn(std::string("SafeCall error: ") + e.what()); }
}
