#pragma once
// The script face of the scheduler: the registered channels and the notifications scheduled now.
#include <string>
#include <vector>

#include "platform/notifications/LocalNotification.h"
#include "platform/notifications/NotificationChannel.h"

namespace platform::notifications {

struct ScheduledNotification {
  int Id = 0;
  LocalNotification Notification;
  std::string ChannelId;
};

class NotificationsScript {
 public:
  static const std::vector<NotificationChannel>& Channels();
  static const std::vector<ScheduledNotification>& Scheduled();
  static int CancelAllCalls();
  static int RegisterCalls();

  // Used by NotificationCenter.
  struct State;
  static State& Get();
};

struct NotificationsScript::State {
  std::vector<NotificationChannel> channels;
  std::vector<ScheduledNotification> scheduled;
  int nextId = 1;
  int cancelAllCalls = 0;
  int registerCalls = 0;
};

}  // namespace platform::notifications
