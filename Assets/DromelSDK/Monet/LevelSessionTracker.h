#pragma once
// One scene session at a time: when its load was requested, when play started, and how long
// full-screen ads were open during play. Times are the real-time clock.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class LevelSessionTracker : public engine::Behaviour {
  ENGINE_COMPONENT(LevelSessionTracker, engine::Behaviour)

 public:
  enum class AdType : int32_t {
    Interstitial = 0,
    Rewarded = 1,
    RewardedInterstitial = 2,
    AppOpen = 3,
    NativeOverlay = 4
  };
  static constexpr AdType kAdTypes[] = {AdType::Interstitial, AdType::Rewarded, AdType::RewardedInterstitial,
                                        AdType::AppOpen, AdType::NativeOverlay};
  static const char* AdTypeName(AdType type);

  struct AdStats {
    int32_t count = 0;
    double seconds = 0;
  };
  struct AdBreakdown {
    std::string type;
    int32_t count = 0;
    double seconds = 0;
  };
  struct LevelSessionResult {
    std::string levelId;
    double loadSeconds = 0;
    double playSecondsGross = 0;
    double playSecondsNet = 0;
    double adSecondsTotal = 0;
    int32_t adTotalCount = 0;
    std::vector<AdBreakdown> ads;
    std::optional<double> startedAtRealtime;
    std::optional<double> endedAtRealtime;
    std::string ToJson() const;
  };

  // The stored tracker, made on first use.
  static LevelSessionTracker* Instance();
  static LevelSessionTracker* Ensure();
  // The stored tracker only if it still lives; never makes one (teardown uses it).
  static LevelSessionTracker* InstanceIfAlive();

  void LoadLevel(const std::string& levelId);
  void StartLevel();
  LevelSessionResult EndLevel();
  void OnAdOpened(AdType type);
  void OnAdClosed(AdType type);
  void CloseAdInternal(AdType type, double t);
  void ResetSession(bool keepListeners);

  static double Now();
  static double ClampNonNegative(double v) { return v < 0 ? 0 : v; }

  void Awake() override;
  void OnDestroy() override;

  // Readable state, for the services that report it.
  const std::string& LevelId() const { return _levelId; }
  bool HasStarted() const { return _startCalledAt.has_value(); }
  std::optional<double> LoadCalledAt() const { return _loadCalledAt; }
  std::optional<double> StartCalledAt() const { return _startCalledAt; }

  bool logToConsole = true;
  bool persistAcrossScenes = true;
  engine::Event<const LevelSessionResult&> OnLevelEnded;

 private:
  static engine::Ref<LevelSessionTracker> _instance;

  std::string _levelId;
  std::optional<double> _loadCalledAt;
  std::optional<double> _startCalledAt;
  bool _adShowing = false;
  double _adOpenedAt = 0;
  AdType _adShowingType = AdType::Interstitial;
  std::map<AdType, AdStats> _adStats;
  double _adTimeDuringPlay = 0;
};
