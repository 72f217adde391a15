#pragma once
// Registers the app's one notification channel on its first frame and offers the scheduling of
// local notifications from the build's NotificationData. It stands in the first scene and keeps
// its instance across scenes; a later copy removes its object. Nothing in the game schedules on
// its own: the operations are there for controls and later code.
//
// The scheduling line gives the fire time as local "yyyy-MM-dd HH:mm:ss" (24-hour clock, the
// fraction of a second dropped), the form the game's dates are kept in.
#include <chrono>
#include <memory>
#include <string>

#include "DromelSDK/NotificationData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class NotificationManager : public engine::Behaviour {
  ENGINE_COMPONENT(NotificationManager, engine::Behaviour)

 public:
  // A local date and time (no zone), to the nanosecond.
  using LocalTime = std::chrono::local_time<std::chrono::nanoseconds>;

  static constexpr const char* ChannelId = "default_channel";
  static constexpr const char* ChannelName = "Default Channel";
  static constexpr const char* ChannelDescription = "Generic notifications";
  static constexpr const char* SmallIcon = "icon_small";
  static constexpr const char* LargeIcon = "icon_large";

  static NotificationManager* Instance() { return instance.get(); }

  // Set in scene data.
  std::shared_ptr<NotificationData> notificationData;

  void Awake() override;
  void Start() override;

  // Every item of the data, each fired its delay after its own reading of the wall clock.
  void ScheduleNotificationsFromData();
  void TestNotifications() { ScheduleNotificationsFromData(); }
  void ScheduleNotification(const std::string& title, const std::string& message, LocalTime fireTime, bool repeat,
                            float repeatInterval);
  void ScheduleAndroidNotification(const std::string& title, const std::string& message, LocalTime fireTime,
                                   bool repeat, float repeatInterval);
  void AddNotificationToData(const std::string& title, const std::string& message, float delay, bool repeat,
                             float repeatInterval);
  void ClearAllNotifications();

  // "yyyy-MM-dd HH:mm:ss".
  static std::string FormatTime(LocalTime time);

  static void DeclareMessages(engine::MessageMap<NotificationManager>& m) {
    m.Add("ScheduleNotificationsFromData", &NotificationManager::ScheduleNotificationsFromData);
    m.Add("TestNotifications", &NotificationManager::TestNotifications);
    m.Add("ClearAllNotifications", &NotificationManager::ClearAllNotifications);
  }

 private:
  static engine::Ref<NotificationManager> instance;
};
