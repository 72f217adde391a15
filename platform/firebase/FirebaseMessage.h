#pragma once
// A push message: its data map and, when it carries one, a notification part.
#include <map>
#include <optional>
#include <string>

namespace platform::firebase {

struct FirebaseNotification {
  std::string Title;
  std::string Body;
};

struct FirebaseMessage {
  std::map<std::string, std::string> Data;
  std::optional<FirebaseNotification> Notification;
  std::string From;
  std::string MessageId;
};

}  // namespace platform::firebase
