#pragma once
// An Android notification channel: every notification is sent on one.
#include <string>

#include "platform/notifications/Importance.h"

namespace platform::notifications {

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  notifications::Importance Importance = notifications::Importance::Default;
  bool operator==(const NotificationChannel&) const = default;
};

}  // namespace platform::notifications
