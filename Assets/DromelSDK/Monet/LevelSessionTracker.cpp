/*
 * Measures a level session as differences between clock readings. LoadLevel clears the old session
 * and marks the load, StartLevel marks the start of play, and the ad notifications add time only
 * after that mark. EndLevel closes an ad still open, builds the result, raises the event and
 * clears the session. One static reference holds the tracker: Awake claims it, and Instance makes
 * a tracker when there is none.
 */
#include "DromelSDK/Monet/LevelSessionTracker.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "DromelSDK/PersistentObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Time.h"

engine::Ref<LevelSessionTracker> LevelSessionTracker::_instance;

namespace {
// Three decimals, an exact half to the even neighbour (the default rounding mode).
double Round3(double v) { return std::nearbyint(v * 1000.0) / 1000.0; }
}  // namespace

const char* LevelSessionTracker::AdTypeName(AdType type) {
  switch (type) {
    case AdType::Interstitial: return "Interstitial";
    case AdType::Rewarded: return "Rewarded";
    case AdType::RewardedInterstitial: return "RewardedInterstitial";
    case AdType::AppOpen: return "AppOpen";
    case AdType::NativeOverlay: return "NativeOverlay";
  }
  return "Unknown";
}

std::string LevelSessionTracker::LevelSessionResult::ToJson() const {
  // The ordered variant writes the keys in the order they are added here; the plain json type
  // would sort them by name.
  nlohmann::ordered_json j;
  j["levelId"] = levelId;
  j["loadSeconds"] = loadSeconds;
  j["playSecondsGross"] = playSecondsGross;
  j["playSecondsNet"] = playSecondsNet;
  j["adSecondsTotal"] = adSecondsTotal;
  j["adTotalCount"] = adTotalCount;
  j["ads"] = nlohmann::ordered_json::array();
  for (const auto& a : ads) j["ads"].push_back({{"type", a.type}, {"count", a.count}, {"seconds", a.seconds}});
  // A missing time is written as null, so the key is there in either case.
  j["startedAtRealtime"] = startedAtRealtime ? nlohmann::ordered_json(*startedAtRealtime) : nullptr;
  j["endedAtRealtime"] = endedAtRealtime ? nlohmann::ordered_json(*endedAtRealtime) : nullptr;
  return j.dump(2);
}

double LevelSessionTracker::Now() { return engine::Time::realtimeSinceStartup(); }

LevelSessionTracker* LevelSessionTracker::InstanceIfAlive() { return _instance.get(); }

LevelSessionTracker* LevelSessionTracker::Instance() {
  if (LevelSessionTracker* t = _instance.get()) return t;
  return Ensure();
}

LevelSessionTracker* LevelSessionTracker::Ensure() {
  if (!_instance) {
    engine::GameObject* go = CreatePersistentObject("[LevelSessionTracker]");
    LevelSessionTracker* made = go->AddComponent<LevelSessionTracker>();
    // Awake claims the reference itself; this covers the case where it has not done so by the time
    // AddComponent returns.
    if (!_instance) _instance = made;
  }
  return _instance.get();
}

void LevelSessionTracker::Awake() {
  if (!engine::SceneSingleton::Claim(_instance, this, engine::SceneSingleton::LaterCopy::Destroy, persistAcrossScenes))
    return;
  for (AdType type : kAdTypes) _adStats[type] = AdStats{};
}

void LevelSessionTracker::OnDestroy() { engine::SceneSingleton::Release(_instance, this); }

void LevelSessionTracker::LoadLevel(const std::string& levelId) {
  // Must come first, as it clears the id and load time set below. A session that was still running
  // is dropped without a result.
  ResetSession(false);
  _levelId = levelId;
  _loadCalledAt = Now();
}

void LevelSessionTracker::StartLevel() {
  // The first call wins. A repeat that moved the mark would turn play time already passed into
  // loading time.
  if (_startCalledAt) return;
  _startCalledAt = Now();
}

void LevelSessionTracker::OnAdOpened(AdType type) {
  // Ads before play leave no trace.
  if (!_startCalledAt) return;
  double now = Now();
  // One ad is timed at a time. If a second opens while the first still counts, the first ends at
  // that same moment, so no second is counted twice.
  if (_adShowing) CloseAdInternal(_adShowingType, now);
  _adShowingType = type;
  _adShowing = true;
  _adOpenedAt = now;
}

void LevelSessionTracker::OnAdClosed(AdType type) {
  // A close with no ad open is ignored, so a repeated notification adds nothing.
  if (_adShowing) CloseAdInternal(type, Now());
}

void LevelSessionTracker::CloseAdInternal(AdType type, double t) {
  _adShowing = false;
  if (!_startCalledAt) return;
  double d = ClampNonNegative(t - _adOpenedAt);
  _adTimeDuringPlay += d;
  AdStats& stats = _adStats[type];
  stats.count += 1;
  stats.seconds += d;
}

void LevelSessionTracker::ResetSession(bool /*keepListeners*/) {
  // Subscribers of OnLevelEnded stay whatever the flag says; the open ad's type is kept too.
  _levelId.clear();
  _loadCalledAt.reset();
  _startCalledAt.reset();
  _adShowing = false;
  _adOpenedAt = 0;
  _adTimeDuringPlay = 0;
  for (auto& [type, stats] : _adStats) stats = AdStats{};
}

LevelSessionTracker::LevelSessionResult LevelSessionTracker::EndLevel() {
  double now = Now();
  // An ad still open counts up to this moment. This must come before the sums below are read.
  if (_adShowing) CloseAdInternal(_adShowingType, now);
  // Needs both marks: a level started without LoadLevel reports a load time of 0, and one that
  // never started reports 0 for load and play alike.
  double load = _startCalledAt && _loadCalledAt ? ClampNonNegative(*_startCalledAt - *_loadCalledAt) : 0;
  double gross = _startCalledAt ? ClampNonNegative(now - *_startCalledAt) : 0;
  double ad = Round3(_adTimeDuringPlay);
  // Subtracts the rounded ad time so that the reported figures add up. Gross 60.0004 and ads
  // 12.3456 give 12.346 and 47.654, which make the reported 60.000; with the unrounded ad time net
  // would be 47.655, one thousandth too much.
  double net = ClampNonNegative(Round3(gross - ad));

  LevelSessionResult result;
  // Goes through the fixed list, so the breakdown has a row for each type in the same order, with
  // zeros for types that showed no ad.
  for (AdType type : kAdTypes) {
    const AdStats& stats = _adStats[type];
    result.ads.push_back(AdBreakdown{AdTypeName(type), stats.count, Round3(stats.seconds)});
    result.adTotalCount += stats.count;
  }
  result.levelId = _levelId;
  result.loadSeconds = Round3(load);
  result.playSecondsGross = Round3(gross);
  result.playSecondsNet = net;
  result.adSecondsTotal = ad;
  result.startedAtRealtime = _startCalledAt;
  result.endedAtRealtime = now;

  // Raised before the reset, so handlers can still read this session's id and times from the
  // tracker. A handler must not begin the next session here, because the reset below would wipe
  // it.
  OnLevelEnded.Raise(result);
  if (logToConsole) engine::Log::Info("[LevelSessionTracker] Result\n" + result.ToJson());
  ResetSession(false);
  return result;
}
