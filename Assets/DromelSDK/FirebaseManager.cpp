/*
 * Starts Firebase and passes the game's events, revenue and push messages to the platform clients.
 * Awake begins an asynchronous dependency check; its success sets isFirebaseReady, which opens the
 * way for remote configuration, messaging, queued events and the retention records. LogEvent sends
 * or queues depending on that flag and the network, and a repeating timer started in Start empties
 * the queue later. Remote values are copied into the static GameConfig fields once fetched and
 * activated. Subscriptions to longer-lived sources are kept as tokens, which OnDestroy hands back.
 */
#include "DromelSDK/FirebaseManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <map>

#include "DromelSDK/GameConfig.h"
#include "DromelSDK/TimeFormatUtil.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/device/Preferences.h"
#include "platform/attribution/AttributionClient.h"
#include "platform/firebase/FirebaseAnalytics.h"
#include "platform/firebase/FirebaseApp.h"
#include "platform/firebase/FirebaseMessaging.h"
#include "platform/firebase/FirebaseRemoteConfig.h"

namespace fb = platform::firebase;

namespace {

std::string Lower(std::string s) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // bytes above 127 become where char is signed.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Whether the client can read the text as a boolean or a 64-bit integer; a value it cannot read
// would come back as false or 0, which is not what the server meant, so the field keeps its value.
bool ReadsAsBoolean(const std::string& text) {
  std::string t = Lower(text);
  // Empty text is in the list, so an empty value counts as readable here, while ReadsAsInteger
  // refuses it.
  for (const char* word : {"1", "true", "t", "yes", "y", "on", "0", "false", "f", "no", "n", "off", ""})
    if (t == word) return true;
  return false;
}

bool ReadsAsInteger(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  // std::from_chars does not accept a leading plus, so one is stepped over: "+5" reads as 5. A
  // lone "+" and "+-5" keep theirs and are refused.
  if (first != last && *first == '+' && first + 1 != last && first[1] != '-') ++first;
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(first, last, v);
  // The whole text must be used up: "12a" stops before its end and fails, as does a number too
  // large for 64 bits, which sets ec.
  return !text.empty() && ec == std::errc() && end == last;
}

// Checks the raw text before asking for the typed value, so an unreadable setting leaves the field
// as it was and only logs a warning. The key doubles as the GameConfig field name in that warning.
void ApplyBool(const fb::FirebaseRemoteConfig& rc, const char* key, bool& field) {
  fb::ConfigValue v = rc.GetValue(key);
  if (!ReadsAsBoolean(v.StringValue())) {
    engine::Log::Warningf("Remote config: \"{}\" of {} is not a boolean; GameConfig.{} stays {}", v.StringValue(), key,
                          key, field);
    return;
  }
  field = v.BooleanValue();
}

void ApplyInt(const fb::FirebaseRemoteConfig& rc, const char* key, int32_t& field) {
  fb::ConfigValue v = rc.GetValue(key);
  if (!ReadsAsInteger(v.StringValue())) {
    engine::Log::Warningf("Remote config: \"{}\" of {} is not an integer; GameConfig.{} stays {}", v.StringValue(), key,
                          key, field);
    return;
  }
  field = static_cast<int32_t>(v.LongValue());
}

}  // namespace

void FirebaseManager::Awake() {
  // Only starts the check; its result reaches OnDependencyChecked later, and events logged until
  // then go into the queue.
  InitializeFirebase();
  // Asking for the tracker makes it when none exists yet.
  if (LevelSessionTracker* tracker = LevelSessionTracker::Instance())
    levelEndedToken = tracker->OnLevelEnded.Add(this, &FirebaseManager::OnLevelTrackingEnded);
}

void FirebaseManager::Start() {
  // The method is found by this text through DeclareMessages, so renaming it means changing both
  // places. The first run comes one full interval after Start.
  InvokeRepeating("CheckInternetAndProcessEvents", FlushIntervalSeconds, FlushIntervalSeconds);
  sceneChangedToken = engine::SceneManager::activeSceneChanged.Add(this, &FirebaseManager::OnChangeScene);
}

void FirebaseManager::OnDestroy() {
  SDKSingleton<FirebaseManager>::OnDestroy();
  if (sceneChangedToken) engine::SceneManager::activeSceneChanged.Remove(sceneChangedToken);
  // A token of 0 means the subscription was never made. Both messaging tokens stay 0 when the
  // dependency check did not succeed, since only then is InitializeFirebaseMessaging called.
  if (tokenReceivedToken) fb::FirebaseMessaging::TokenReceived().Remove(tokenReceivedToken);
  if (messageReceivedToken) fb::FirebaseMessaging::MessageReceived().Remove(messageReceivedToken);
  // At quit the tracker may already be gone; asking Instance then would make a new one.
  if (LevelSessionTracker* tracker = LevelSessionTracker::InstanceIfAlive()) {
    if (levelEndedToken) tracker->OnLevelEnded.Remove(levelEndedToken);
  }
  // Back to 0, so no token that has already been removed can be used again.
  sceneChangedToken = tokenReceivedToken = messageReceivedToken = levelEndedToken = 0;
}

// ---- start-up ----

void FirebaseManager::InitializeFirebase() {
  // The callback holds a Ref instead of a bare this, because the check can finish after the
  // component has been destroyed; get() then gives null and the result is dropped.
  engine::Ref<FirebaseManager> self(this);
  fb::FirebaseApp::CheckAndFixDependenciesAsync().ContinueWithOnMainThread(
      [self](const platform::Task<fb::DependencyStatus>& task) {
        if (FirebaseManager* m = self.get()) m->OnDependencyChecked(task);
      });
}

void FirebaseManager::OnDependencyChecked(const platform::Task<fb::DependencyStatus>& task) {
  // The order matters: Result is read only once the task is known to have completed successfully.
  isFirebaseReady = task.IsCompletedSuccessfully() && task.Result() == fb::DependencyStatus::Available;
  fb::FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
  if (!isFirebaseReady) {
    // Result is reached last, after a faulted or cancelled task has been ruled out, since such a
    // task has no status to report.
    std::string why = task.IsFaulted()    ? "the check failed: " + task.Error()
                      : task.IsCanceled() ? std::string("the check was cancelled")
                                          : std::string("status ") + fb::ToString(task.Result());
    engine::Log::Error("❌ Could not start Firebase (" + why + "). Events stay queued.");
    return;
  }
  engine::Log::Info("✅ Firebase initialized successfully.");
  FetchRemoteConfig();
  InitializeFirebaseMessaging();
  // Runs after isFirebaseReady is set and before the retention and first-open events, so events
  // queued during start-up go out ahead of them.
  ProcessQueuedEvents();
  CheckAndLogRetention();
  if (engine::Preferences::GetInt("FirstOpen", 0) == 0) {
    // The flag is saved before the event is logged, so later start-ups read 1 and skip it. It is
    // separate from the date under FirstOpenKey, which serves retention.
    engine::Preferences::SetInt("FirstOpen", 1);
    engine::Preferences::Save();
    LogEvent("first_open_game");
  }
}

// ---- events ----

bool FirebaseManager::IsInternetAvailable() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

// Both conditions must hold to send at once. Once the network is back, a new event goes out
// immediately, even ahead of older ones still waiting for the next flush.
void FirebaseManager::LogEvent(const std::string& name) {
  if (isFirebaseReady && IsInternetAvailable()) {
    SendEvent(name, std::nullopt);
    return;
  }
  Enqueue(name, std::nullopt);
}

void FirebaseManager::LogEvent(const std::string& name, const Parameters& parameters) {
  if (isFirebaseReady && IsInternetAvailable()) {
    SendEvent(name, parameters);
    return;
  }
  Enqueue(name, parameters);
}

void FirebaseManager::Enqueue(const std::string& name, std::optional<Parameters> parameters) {
  engine::Log::Warning("⚠ Firebase not ready or network lost. Pushing event into queue: " + name);
  // The queue lives only in memory and has no size limit; events still in it when the process ends
  // are not kept.
  eventQueue.push_back(QueuedEvent{name, std::move(parameters)});
}

void FirebaseManager::SendEvent(const std::string& name, const std::optional<Parameters>& parameters) {
  // No parameters and an empty list are different cases: the first uses the client's name-only
  // call, the second passes a list with nothing in it.
  if (parameters) {
    std::vector<fb::Parameter> list;
    list.reserve(parameters->size());
    for (const auto& [key, value] : *parameters) list.push_back(fb::Parameter{key, value});
    fb::FirebaseAnalytics::LogEvent(name, list);
  } else {
    fb::FirebaseAnalytics::LogEvent(name);
  }
  engine::Log::Info("✅ Event Sent: " + name);
}

void FirebaseManager::CheckInternetAndProcessEvents() {
  if (IsInternetAvailable() && isFirebaseReady) ProcessQueuedEvents();
}

void FirebaseManager::ProcessQueuedEvents() {
  // Oldest first. Each event is moved out and popped before it is sent, so the queue no longer
  // holds it while SendEvent runs.
  while (!eventQueue.empty()) {
    QueuedEvent next = std::move(eventQueue.front());
    eventQueue.pop_front();
    SendEvent(next.name, next.parameters);
  }
}

// ---- first open and retention ----

std::string FirebaseManager::RetentionDayText(int64_t day) {
  // Negating after the cast to unsigned avoids the overflow that the smallest int64_t would cause.
  uint64_t magnitude = day < 0 ? 0 - static_cast<uint64_t>(day) : static_cast<uint64_t>(day);
  // The sign is written apart from the padded digits: -1 gives "-01", where padding the signed
  // number to two places would give only "-1".
  return fmt::format("{}{:02}", day < 0 ? "-" : "", magnitude);
}

// Logs at most one retention event per day number, and only for days on which the app starts. The
// first run stores today's date and logs day 0; later runs count from that date and use one
// preference key per day as the mark that it was logged.
void FirebaseManager::CheckAndLogRetention() {
  engine::LocalDateTime today = engine::WallClock::Now();
  if (!engine::Preferences::HasKey(FirstOpenKey)) {
    engine::Preferences::SetString(FirstOpenKey, engine::WallClock::FormatDate(today));
    // Day 0 is marked as it is sent, so a second start-up on the first day does not send it again.
    engine::Preferences::SetInt("D0_Retention", 1);
    engine::Preferences::Save();
    LogRetension(0);
    return;
  }
  std::string stored = engine::Preferences::GetString(FirstOpenKey);
  std::optional<engine::LocalDateTime> firstOpen = engine::WallClock::ParseDate(stored);
  if (!firstOpen) {
    // Left as it is: rewriting it would restart every retention day from zero.
    engine::Log::Errorf("Retention: stored {} \"{}\" is not a yyyy-MM-dd date; retention not logged", FirstOpenKey,
                        stored);
    return;
  }
  int64_t n = engine::WallClock::DaysBetween(*firstOpen, today);
  // With n = 3 the key is "D3_Retention" and the event carries "03". A clock set back before the
  // first day gives a negative n, such as "D-1_Retention".
  std::string key = fmt::format("D{}_Retention", n);
  if (engine::Preferences::HasKey(key)) {
    engine::Log::Info(fmt::format("Retention for {} days already logged.", n));
    return;
  }
  // Marked and saved before logging, so another start-up on the same day finds the key and stops
  // above.
  engine::Preferences::SetInt(key, 1);
  engine::Preferences::Save();
  LogRetension(n);
  engine::Log::Info(fmt::format("Retention logged: D{}", n));
}

void FirebaseManager::LogRetension(int64_t day) {
  LogEvent("user_retension", Parameters{{"retension_day", RetentionDayText(day)}});
}

// ---- remote configuration ----

void FirebaseManager::FetchRemoteConfig() {
  // The current GameConfig values serve as defaults, so a key the server does not set reads back
  // as the value the game already has. Every key that ApplyRemoteConfig reads should be listed
  // here too.
  std::map<std::string, fb::DefaultValue> defaults{
      {"ShowAdsDrag", GameConfig::ShowAdsDrag},
      {"IsRequireInternet", GameConfig::IsRequireInternet},
      {"IsRetryLoadAds", GameConfig::IsRetryLoadAds},
      {"AdDurationNativeCollapse", GameConfig::AdDurationNativeCollapse},
      {"UseBannerNative", GameConfig::UseBannerNative},
      {"GameTrialTime", GameConfig::GameTrialTime},
      {"MaxRetryLoadAd", GameConfig::MaxRetryLoadAd},
      {"CountDownTime", GameConfig::CountDownTime},
      {"InReview", GameConfig::InReview},
      {"BannerRefreshTime", GameConfig::BannerRefreshTime},
  };
  // Four steps in strict order: set defaults, fetch, activate, apply. Each starts in the callback
  // of the one before, on the main thread, and tests self first because the component may be gone
  // by then.
  engine::Ref<FirebaseManager> self(this);
  fb::FirebaseRemoteConfig::DefaultInstance().SetDefaultsAsync(defaults).ContinueWithOnMainThread(
      [self](const platform::Task<void>&) {
        if (!self) return;
        fb::FirebaseRemoteConfig::DefaultInstance()
            .FetchAsync(std::chrono::milliseconds(0))
            .ContinueWithOnMainThread([self](const platform::Task<void>& fetch) {
              if (!self) return;
              // Stopping here leaves isRemoteConfigFetched false, so GameConfig keeps its values
              // and the two getters go on returning none and 0.
              if (fetch.IsFaulted() || fetch.IsCanceled()) {
                engine::Log::Error("❌ Failed to fetch remote config.");
                return;
              }
              fb::FirebaseRemoteConfig::DefaultInstance().ActivateAsync().ContinueWithOnMainThread(
                  [self](const platform::Task<bool>&) {
                    if (FirebaseManager* m = self.get()) m->ApplyRemoteConfig();
                  });
            });
      });
}

void FirebaseManager::ApplyRemoteConfig() {
  isRemoteConfigFetched = true;
  engine::Log::Info("✅ Remote Config Fetched and Activated.");
  const fb::FirebaseRemoteConfig& rc = fb::FirebaseRemoteConfig::DefaultInstance();
  ApplyBool(rc, "ShowAdsDrag", GameConfig::ShowAdsDrag);
  ApplyBool(rc, "IsRequireInternet", GameConfig::IsRequireInternet);
  ApplyBool(rc, "IsRetryLoadAds", GameConfig::IsRetryLoadAds);
  ApplyInt(rc, "AdDurationNativeCollapse", GameConfig::AdDurationNativeCollapse);
  ApplyBool(rc, "UseBannerNative", GameConfig::UseBannerNative);
  ApplyBool(rc, "InReview", GameConfig::InReview);
  ApplyInt(rc, "GameTrialTime", GameConfig::GameTrialTime);
  ApplyInt(rc, "MaxRetryLoadAd", GameConfig::MaxRetryLoadAd);
  ApplyInt(rc, "CountDownTime", GameConfig::CountDownTime);
  ApplyInt(rc, "BannerRefreshTime", GameConfig::BannerRefreshTime);
}

std::optional<std::string> FirebaseManager::GetRemoteConfigString(const std::string& key) const {
  // None means not fetched yet, which callers can tell apart from an empty text.
  if (!isRemoteConfigFetched) return std::nullopt;
  return fb::FirebaseRemoteConfig::DefaultInstance().GetValue(key).StringValue();
}

int32_t FirebaseManager::GetRemoteConfigInt(const std::string& key) const {
  // Unlike the string getter, this 0 looks the same as a remote value of 0; IsRemoteConfigFetched
  // tells the two apart.
  if (!isRemoteConfigFetched) return 0;
  return static_cast<int32_t>(fb::FirebaseRemoteConfig::DefaultInstance().GetValue(key).LongValue());
}

// ---- push messaging ----

void FirebaseManager::InitializeFirebaseMessaging() {
  // Reached only after a successful dependency check. The tokens are kept because the messaging
  // events are static and outlive this component, so OnDestroy must remove the handlers.
  tokenReceivedToken = fb::FirebaseMessaging::TokenReceived().Add(this, &FirebaseManager::OnTokenReceived);
  messageReceivedToken = fb::FirebaseMessaging::MessageReceived().Add(this, &FirebaseManager::OnMessageReceived);
  // This callback captures nothing, so it needs no check that the component is still alive.
  fb::FirebaseMessaging::SubscribeAsync("/topics/all").ContinueWithOnMainThread([](const platform::Task<void>& task) {
    if (task.IsCompletedSuccessfully()) {
      engine::Log::Info("✅ Subscribed to topic: all");
    } else {
      engine::Log::Error("❌ Failed to subscribe to topic: " +
                         (task.IsCanceled() ? std::string("cancelled") : task.Error()));
    }
  });
}

void FirebaseManager::OnTokenReceived(const std::string&) {
  // The token itself stays out of the log.
  engine::Log::Info("✅ Received Registration Token.");
}

void FirebaseManager::OnMessageReceived(const fb::FirebaseMessage& message) {
  std::string data;
  // Joins the pairs with commas and puts none before the first: a=1 and b=2 give "a=1, b=2".
  for (const auto& [key, value] : message.Data) data += (data.empty() ? "" : ", ") + key + "=" + value;
  engine::Log::Info("📩 Received a new message: {" + data + "}");
  // The notification part is optional; a message that carries only data ends with the line above.
  if (message.Notification) {
    engine::Log::Info("🔔 Notification Title: " + message.Notification->Title);
    engine::Log::Info("📜 Notification Body: " + message.Notification->Body);
  }
}

// ---- scenes and levels ----

void FirebaseManager::OnChangeScene(engine::Scene, engine::Scene) {
  // The two scene arguments are unused; the name comes from the scene manager, which is asked for
  // the active scene. Changes that happen before Start has subscribed are not reported.
  std::string name = engine::SceneManager::GetActiveScene().name();
  engine::Log::Info("Scene changed: " + name);
  PlayGame(name);
}

void FirebaseManager::PlayGame(const std::string& roomName) {
  fb::FirebaseAnalytics::LogEvent(fb::FirebaseAnalytics::EventSelectContent,
                                  {fb::Parameter{fb::FirebaseAnalytics::ParameterContent, roomName},
                                   fb::Parameter{fb::FirebaseAnalytics::ParameterContentType, "gameplay"}});
}

// Called by the session tracker through the subscription made in Awake. Every value is sent as
// text, the three durations formatted by TimeFormatUtil, and the event goes through LogEvent, so
// it can be queued.
void FirebaseManager::OnLevelTrackingEnded(const LevelSessionTracker::LevelSessionResult& result) {
  engine::Log::Info(fmt::format("Level ended: {}, Result: {}", result.adTotalCount, result.playSecondsGross));
  LogEvent("level_ended", Parameters{
                              {"ad_total_count", std::to_string(result.adTotalCount)},
                              {"play_seconds_gross", TimeFormatUtil::ToHms(result.playSecondsGross, true)},
                              {"play_seconds_net", TimeFormatUtil::ToHms(result.playSecondsNet, true)},
                              {"ad_seconds_total", TimeFormatUtil::ToHms(result.adSecondsTotal, true)},
                              {"level_id", result.levelId},
                          });
}

// ---- ads, rating, buttons ----

std::optional<std::string> FirebaseManager::ShowEventName(AdUnitConfig::AdType type) {
  // Without a default the compiler can warn when a new ad type is missing here; the return after
  // the switch covers numbers outside the enum.
  switch (type) {
    case AdUnitConfig::AdType::Banner: return "ad_banner_show";
    case AdUnitConfig::AdType::MREC: return "ad_mrec_show";
    case AdUnitConfig::AdType::Interstitial: return "ad_inter_show";
    case AdUnitConfig::AdType::InterstitialOpen: return "ad_inter_open_show";
    case AdUnitConfig::AdType::Rewarded: return "ad_reward_show";
    case AdUnitConfig::AdType::AppOpen: return "ad_open_show";
    case AdUnitConfig::AdType::Native:
    case AdUnitConfig::AdType::NativeOverlay:
    case AdUnitConfig::AdType::RewardedInter:
    // The rewarded interstitial shares this group with the native kinds, so ShowAd and ShowAdFail
    // log nothing for any of them.
    case AdUnitConfig::AdType::NativeOverlayBottom: return std::nullopt;
  }
  return std::nullopt;
}

void FirebaseManager::ShowAd(AdUnitConfig::AdType type, const std::string& name) {
  if (std::optional<std::string> event = ShowEventName(type)) LogEvent(*event, Parameters{{"name", name}});
}

void FirebaseManager::ShowAdFail(AdUnitConfig::AdType type) {
  // Builds on the show name, so a banner failure is logged as "ad_banner_show_fail"; renaming a
  // show event renames its failure event too.
  if (std::optional<std::string> event = ShowEventName(type)) LogEvent(*event + "_fail");
}

void FirebaseManager::RateGame(int32_t rate) { LogEvent("rate_game", Parameters{{"rate", std::to_string(rate)}}); }

void FirebaseManager::ButtonTracking(const std::string& buttonName) {
  LogEvent("button_click", Parameters{{"buttonName", buttonName}});
}

void FirebaseManager::OnAdRevenuePaidEvent(double revenue, const platform::ads::ResponseInfo& info) {
  const platform::ads::AdapterResponseInfo& adapter = info.GetLoadedAdapterResponseInfo();
  // Dashboards read these two as they have always been sent: the source id and the instance name.
  platform::attribution::AttributionClient::LogAdRevenue(
      adapter.AdSourceName(), platform::attribution::MediationNetwork::GoogleAdMob, "USD", revenue,
      {{"ad_unit_name", adapter.AdSourceId()}, {"ad_format", adapter.AdSourceInstanceName()}});
}
