#pragma once
// The local notification scheduler with Android channels. Registering a channel id again changes
// nothing. Sending on a channel nobody registered is logged (the phone would not show it) and
// still scheduled, so the mistake is visible in the record.
#include <string>

#include "platform/notifications/Importance.h"
#include "platform/notifications/LocalNotification.h"

namespace platform::notifications {

class NotificationCenter {
 public:
  static void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                              Importance importance);
  // Returns the scheduler's id for the notification (1, 2, ... per run).
  static int Send(const LocalNotification& notification, const std::string& channelId);
  static void CancelAll();
};

}  // namespace platform::notifications
