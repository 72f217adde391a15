#pragma once
// The one door to analytics, remote configuration, push messaging and ad-revenue attribution.
// Events wait in memory until the start-up check has passed and the device is online; the queue
// is flushed right after a successful check and then every 5 s of game time while online.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DromelSDK/AdUnitConfig.h"
#include "DromelSDK/Monet/LevelSessionTracker.h"
#include "DromelSDK/SDKSingleton.h"
#include "engine/core/SceneManager.h"
#include "platform/ads/ResponseInfo.h"
#include "platform/firebase/DependencyStatus.h"
#include "platform/firebase/FirebaseMessage.h"
#include "platform/tasks/Task.h"

class FirebaseManager : public SDKSingleton<FirebaseManager> {
  ENGINE_COMPONENT(FirebaseManager, SDKSingleton<FirebaseManager>)

 public:
  // Name and text value, in the order they were added; names keep their case.
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  struct QueuedEvent {
    std::string name;
    std::optional<Parameters> parameters;  // none: an event without parameters
  };

  static void DeclareMessages(engine::MessageMap<FirebaseManager>& m) {
    m.Add("CheckInternetAndProcessEvents", &FirebaseManager::CheckInternetAndProcessEvents);
  }

  static constexpr const char* FirstOpenKey = "first_open_date";
  static constexpr float FlushIntervalSeconds = 5.f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Sends at once when ready and online, else queues.
  void LogEvent(const std::string& name);
  void LogEvent(const std::string& name, const Parameters& parameters);

  void ShowAd(AdUnitConfig::AdType type, const std::string& name);
  void ShowAdFail(AdUnitConfig::AdType type);
  void RateGame(int32_t rate);
  void ButtonTracking(const std::string& buttonName);
  // Straight to the attribution client, never queued.
  void OnAdRevenuePaidEvent(double revenue, const platform::ads::ResponseInfo& info);

  // None and 0 until remote values have been fetched and applied.
  std::optional<std::string> GetRemoteConfigString(const std::string& key) const;
  int32_t GetRemoteConfigInt(const std::string& key) const;

  static bool IsInternetAvailable();
  void CheckInternetAndProcessEvents();
  // The scene-change event, sent straight to the analytics client whatever the state.
  void PlayGame(const std::string& roomName);
  void OnLevelTrackingEnded(const LevelSessionTracker::LevelSessionResult& result);

  // The analytics event name of an ad type's show event; none for the native kinds.
  static std::optional<std::string> ShowEventName(AdUnitConfig::AdType type);
  // "00", "07", "123", "-01".
  static std::string RetentionDayText(int64_t day);

  bool IsFirebaseReady() const { return isFirebaseReady; }
  bool IsRemoteConfigFetched() const { return isRemoteConfigFetched; }
  const std::deque<QueuedEvent>& EventQueue() const { return eventQueue; }

 private:
  void InitializeFirebase();
  void OnDependencyChecked(const platform::Task<platform::firebase::DependencyStatus>& task);
  void FetchRemoteConfig();
  void ApplyRemoteConfig();
  void InitializeFirebaseMessaging();
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const platform::firebase::FirebaseMessage& message);
  void OnChangeScene(engine::Scene from, engine::Scene to);
  void CheckAndLogRetention();
  void LogRetension(int64_t day);
  void SendEvent(const std::string& name, const std::optional<Parameters>& parameters);
  void ProcessQueuedEvents();
  void Enqueue(const std::string& name, std::optional<Parameters> parameters);

  bool isFirebaseReady = false;
  bool isRemoteConfigFetched = false;
  std::deque<QueuedEvent> eventQueue;

  int levelEndedToken = 0;
  int sceneChangedToken = 0;
  int tokenReceivedToken = 0;
  int messageReceivedToken = 0;
};
