#pragma once
// The build's list of local notifications (Assets/Resources/NotificationData.json): what each says,
// how long after scheduling it first shows and whether it repeats.
#include <string>
#include <vector>

#include "engine/device/JsonFields.h"

class NotificationData {
 public:
  class NotificationItem {
   public:
    // The member defaults, which a record of the asset keeps for every field it leaves out.
    NotificationItem() = default;
    NotificationItem(std::string title, std::string message, float delay, bool repeats, float interval);

    const std::string& Title() const { return notificationTitle; }
    const std::string& Message() const { return notificationMessage; }
    float Delay() const { return delayInSeconds; }
    bool Repeat() const { return repeat; }
    float RepeatInterval() const { return repeatInterval; }

    static void Fields(engine::JsonFields<NotificationItem>& f) {
      f.Field("notificationTitle", &NotificationItem::notificationTitle)
          .Field("notificationMessage", &NotificationItem::notificationMessage)
          .Field("delayInSeconds", &NotificationItem::delayInSeconds)
          .Field("repeat", &NotificationItem::repeat)
          .Field("repeatInterval", &NotificationItem::repeatInterval);
    }

   private:
    std::string notificationTitle = "Default Title";
    std::string notificationMessage = "Default Message";
    float delayInSeconds = 10;
    bool repeat = false;
    float repeatInterval = 60;  // seconds between showings
  };

  std::vector<NotificationItem> notifications;

  const std::vector<NotificationItem>& Notifications() const { return notifications; }
  void AddNotification(const std::string& title, const std::string& message, float delay, bool repeat,
                       float repeatInterval);
  void ClearNotifications();

  static void Fields(engine::JsonFields<NotificationData>& f) {
    f.Field("notifications", &NotificationData::notifications);
  }
};
