#pragma once
// The analytics facade. Events arrive through LogEvent with their parameters in the order given;
// for now they are written to the log.
#include <string>
#include <utility>
#include <vector>

#include "DromelSDK/Monet/LevelSessionTracker.h"
#include "DromelSDK/SDKSingleton.h"

class FirebaseManager : public SDKSingleton<FirebaseManager> {
  ENGINE_COMPONENT(FirebaseManager, SDKSingleton<FirebaseManager>)

 public:
  // Name and text value, in the order they were added; names keep their case.
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  void Awake() override;
  void OnDestroy() override;

  void LogEvent(const std::string& name, const Parameters& parameters = {});
  void OnLevelTrackingEnded(const LevelSessionTracker::LevelSessionResult& result);

  // The line LogEvent writes.
  static std::string Describe(const std::string& name, const Parameters& parameters);

 private:
  int levelEndedToken = 0;
};
