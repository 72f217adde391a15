/*
 * Turns notification records into Android notifications on one channel. Start registers the
 * channel, and both scheduling calls pass through ScheduleAndroidNotification, which fills in the
 * platform's record, sends it and logs the result. The list in notificationData and the phone's
 * own schedule are separate: adding to one or clearing the other leaves its counterpart unchanged.
 */
#include "DromelSDK/NotificationManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/WallClock.h"
#include "platform/notifications/NotificationCenter.h"

using namespace std::chrono;
namespace notifications = platform::notifications;

engine::Ref<NotificationManager> NotificationManager::instance;

namespace {
// Seconds as the phone's scheduler takes them: to the millisecond, the nearest one.
milliseconds ToMilliseconds(float seconds) { return milliseconds{std::llround(static_cast<double>(seconds) * 1000)}; }
}  // namespace

void NotificationManager::Awake() {
  engine::SceneSingleton::Claim(instance, this, engine::SceneSingleton::LaterCopy::Destroy);
}

void NotificationManager::Start() {
  // Since Android 8 a notification needs an existing channel to appear, so this must come before
  // any Send. Registering the same id again does no harm.
  notifications::NotificationCenter::RegisterChannel(ChannelId, ChannelName, ChannelDescription,
                                                     notifications::Importance::High);
  engine::Log::Info("Android Notification Channel initialized.");
}

void NotificationManager::ScheduleNotificationsFromData() {
  if (!notificationData) {
    engine::Log::Error("NotificationData is not assigned in Inspector!");
    return;
  }
  for (const auto& item : notificationData->Notifications()) {
    // A delay of 10 read at 09:00:00 gives a fire time of 09:00:10.
    LocalTime fireTime = engine::WallClock::NowTime() + ToMilliseconds(item.Delay());
    ScheduleAndroidNotification(item.Title(), item.Message(), fireTime, item.Repeat(), item.RepeatInterval());
  }
}

void NotificationManager::ScheduleNotification(const std::string& title, const std::string& message, LocalTime fireTime,
                                               bool repeat, float repeatInterval) {
  ScheduleAndroidNotification(title, message, fireTime, repeat, repeatInterval);
}

void NotificationManager::ScheduleAndroidNotification(const std::string& title, const std::string& message,
                                                      LocalTime fireTime, bool repeat, float repeatInterval) {
  notifications::LocalNotification notification;
  notification.Title = title;
  notification.Text = message;
  notification.SmallIcon = SmallIcon;
  // The count since the epoch is carried over with no zone conversion, so 09:00 local stays 09:00
  // in FireTime. The cast only fits the nanoseconds to the system clock's tick.
  notification.FireTime = system_clock::time_point{duration_cast<system_clock::duration>(fireTime.time_since_epoch())};
  notification.LargeIcon = LargeIcon;
  // Left unset for a single showing, whatever repeatInterval holds; an interval of 60 becomes
  // 60000 ms.
  if (repeat) notification.RepeatInterval = ToMilliseconds(repeatInterval);
  // The id goes to the log and is not kept, so this class can cancel only everything at once.
  int id = notifications::NotificationCenter::Send(notification, ChannelId);
  std::string line = fmt::format("Scheduled Android Notification with ID: {} at {}", id, FormatTime(fireTime));
  if (repeat) line += fmt::format(" (Repeats every {}s)", repeatInterval);
  engine::Log::Info(line);
}

void NotificationManager::AddNotificationToData(const std::string& title, const std::string& message, float delay,
                                                bool repeat, float repeatInterval) {
  if (!notificationData) {
    engine::Log::Error("NotificationData is not assigned!");
    return;
  }
  // Changes the list only; the item is sent when ScheduleNotificationsFromData next runs, along
  // with all the others.
  notificationData->AddNotification(title, message, delay, repeat, repeatInterval);
  engine::Log::Info("Added new notification to NotificationData.");
}

void NotificationManager::ClearAllNotifications() {
  // The items in notificationData stay, so scheduling from the data again brings them back.
  notifications::NotificationCenter::CancelAll();
  engine::Log::Info("Cleared all Android notifications.");
}

std::string NotificationManager::FormatTime(LocalTime time) {
  // The floor gives midnight of that day, and what remains is the time within it: 07:08:09.9
  // prints as 07:08:09.
  auto day = floor<days>(time);
  year_month_day date{day};
  hh_mm_ss<seconds> clock{floor<seconds>(time - day)};
  // The calendar types are cast to plain numbers so that the zero-padded widths apply to them.
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}
