/*
 * Fills and empties the in-memory list that NotificationManager reads when it schedules; nothing
 * here saves it or touches notifications already sent.
 */
#include "DromelSDK/NotificationData.h"

#include <utility>

NotificationData::NotificationItem::NotificationItem(std::string title, std::string message, float delay, bool repeats,
                                                     float interval)
    : notificationTitle(std::move(title)),
      notificationMessage(std::move(message)),
      delayInSeconds(delay),
      repeat(repeats),
      repeatInterval(interval) {}

void NotificationData::AddNotification(const std::string& title, const std::string& message, float delay, bool repeat,
                                       float repeatInterval) {
  // Values are taken unchecked, and duplicates are kept as separate entries.
  notifications.emplace_back(title, message, delay, repeat, repeatInterval);
}

void NotificationData::ClearNotifications() { notifications.clear(); }
