#pragma once
// One local notification: what it shows and when. The fire time is wall-clock time.
#include <chrono>
#include <optional>
#include <string>

namespace platform::notifications {

struct LocalNotification {
  std::string Title;
  std::string Text;
  std::string SmallIcon;
  std::string LargeIcon;
  std::chrono::system_clock::time_point FireTime;
  // Set only for a repeating notification.
  std::optional<std::chrono::milliseconds> RepeatInterval;
};

}  // namespace platform::notifications
