#include "platform/ads/MobileAds.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "platform/ScriptClock.h"
#include "platform/ads/AdsScript.h"
#include "platform/ads/AudienceSettings.h"

namespace platform::ads {
namespace {
struct State {
  bool initialized = false;
  std::optional<RequestConfiguration> configuration;
  bool mainThreadEvents = false;
  bool pauseOnBackground = false;
  int width = 1080;
  int height = 1920;
  double density = 3.0;
};
State& S() { return engine::ResettableState<State>(); }
}  // namespace

void MobileAds::Initialize(std::function<void(std::shared_ptr<InitializationStatus>)> onComplete) {
  AdsScript::Record("MobileAds.Initialize");
  auto answer = AdsScript::Init();
  if (answer.kind == InitAnswer::Kind::NoAnswer) return;
  ScriptClock::After(answer.latencySeconds, [answer, onComplete = std::move(onComplete)] {
    std::shared_ptr<InitializationStatus> status;
    if (answer.kind == InitAnswer::Kind::Success) {
      std::map<std::string, AdapterStatus> adapters;
      for (auto& [name, state] : answer.adapters)
        adapters[name] = AdapterStatus{state, state == AdapterState::Ready ? "Ready" : "Timeout", 0};
      status = std::make_shared<InitializationStatus>(std::move(adapters));
      S().initialized = true;
    }
    if (onComplete) onComplete(status);
  });
}

bool MobileAds::IsInitialized() { return S().initialized; }

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
  AdsScript::Record(fmt::format("MobileAds.SetRequestConfiguration childDirected={} underAgeOfConsent={}",
                                ToString(configuration.tagForChildDirectedTreatment),
                                ToString(configuration.tagForUnderAgeOfConsent)));
  S().configuration = configuration;
}

RequestConfiguration MobileAds::GetRequestConfiguration() {
  if (S().configuration) return *S().configuration;
  RequestConfiguration c;
  c.tagForChildDirectedTreatment = AudienceSettings::Current().tagForChildDirectedTreatment;
  return c;
}

void MobileAds::SetRaiseAdEventsOnMainThread(bool value) {
  AdsScript::Record(fmt::format("MobileAds.SetRaiseAdEventsOnMainThread {}", value));
  S().mainThreadEvents = value;
}
bool MobileAds::RaiseAdEventsOnMainThread() { return S().mainThreadEvents; }

void MobileAds::SetiOSAppPauseOnBackground(bool value) {
  AdsScript::Record(fmt::format("MobileAds.SetiOSAppPauseOnBackground {}", value));
  S().pauseOnBackground = value;
}
bool MobileAds::IOSAppPauseOnBackground() { return S().pauseOnBackground; }

void MobileAds::SetScreen(int widthPx, int heightPx, double density) {
  S().width = std::max(1, widthPx);
  S().height = std::max(1, heightPx);
  S().density = density > 0 ? density : 1.0;
}
int MobileAds::ScreenWidth() { return S().width; }
int MobileAds::ScreenHeight() { return S().height; }
double MobileAds::Density() { return S().density; }

ScreenRect MobileAds::Place(const AdSize& size, AdPosition position) {
  int w = size.Width() == AdSize::FullWidth ? S().width : static_cast<int>(std::lround(size.Width() * S().density));
  int h = static_cast<int>(std::lround(size.Height() * S().density));
  w = std::min(w, S().width);
  int left = 0, centreX = (S().width - w) / 2, right = S().width - w;
  int top = 0, centreY = (S().height - h) / 2, bottom = S().height - h;
  switch (position) {
    case AdPosition::Top: return {centreX, top, w, h};
    case AdPosition::Bottom: return {centreX, bottom, w, h};
    case AdPosition::TopLeft: return {left, top, w, h};
    case AdPosition::TopRight: return {right, top, w, h};
    case AdPosition::BottomLeft: return {left, bottom, w, h};
    case AdPosition::BottomRight: return {right, bottom, w, h};
    case AdPosition::Center: return {centreX, centreY, w, h};
  }
  engine::Log::Warningf("Unknown ad position code {}; placing at the bottom", static_cast<int>(position));
  return {centreX, bottom, w, h};
}

ScreenRect MobileAds::Place(const AdSize& size, int xDp, int yDp) {
  int w = size.Width() == AdSize::FullWidth ? S().width : static_cast<int>(std::lround(size.Width() * S().density));
  int h = static_cast<int>(std::lround(size.Height() * S().density));
  return {static_cast<int>(std::lround(xDp * S().density)), static_cast<int>(std::lround(yDp * S().density)), w, h};
}

}  // namespace platform::ads
