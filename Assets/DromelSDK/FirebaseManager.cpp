#include "DromelSDK/FirebaseManager.h"

#include <fmt/format.h>

#include "DromelSDK/TimeFormatUtil.h"
#include "engine/core/Log.h"

void FirebaseManager::Awake() {
  // Asking for the tracker makes it when none exists yet.
  if (LevelSessionTracker* tracker = LevelSessionTracker::Instance())
    levelEndedToken = tracker->OnLevelEnded.Add([this](const LevelSessionTracker::LevelSessionResult& r) {
      OnLevelTrackingEnded(r);
    });
}

void FirebaseManager::OnDestroy() {
  SDKSingleton<FirebaseManager>::OnDestroy();
  // At quit the tracker may already be gone; asking Instance then would make a new one.
  if (LevelSessionTracker* tracker = LevelSessionTracker::InstanceIfAlive()) {
    if (levelEndedToken) tracker->OnLevelEnded.Remove(levelEndedToken);
  }
  levelEndedToken = 0;
}

std::string FirebaseManager::Describe(const std::string& name, const Parameters& parameters) {
  std::string line = "[Firebase] LogEvent " + name;
  for (size_t i = 0; i < parameters.size(); ++i)
    line += (i == 0 ? " " : ", ") + parameters[i].first + "=" + parameters[i].second;
  return line;
}

void FirebaseManager::LogEvent(const std::string& name, const Parameters& parameters) {
  engine::Log::Info(Describe(name, parameters));
}

void FirebaseManager::OnLevelTrackingEnded(const LevelSessionTracker::LevelSessionResult& result) {
  engine::Log::Info(fmt::format("Level ended: {}, Result: {}", result.adTotalCount, result.playSecondsGross));
  LogEvent("level_ended", {
                              {"ad_total_count", std::to_string(result.adTotalCount)},
                              {"play_seconds_gross", TimeFormatUtil::ToHms(result.playSecondsGross, true)},
                              {"play_seconds_net", TimeFormatUtil::ToHms(result.playSecondsNet, true)},
                              {"ad_seconds_total", TimeFormatUtil::ToHms(result.adSecondsTotal, true)},
                              {"level_id", result.levelId},
                          });
}
