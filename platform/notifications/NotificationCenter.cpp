/*
 * Records channels and notifications in the state behind NotificationsScript::Get, where the
 * script face reads them back. Nothing here waits for a fire time: a notification stays listed
 * until CancelAll or a reset.
 */
#include "platform/notifications/NotificationCenter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "platform/notifications/NotificationsScript.h"

namespace platform::notifications {

void NotificationCenter::RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                                         Importance importance) {
  auto& s = NotificationsScript::Get();
  // Counted before the checks, so refused and repeated registrations count too.
  ++s.registerCalls;
  if (id.empty()) {
    engine::Log::Warning("Notifications: a channel without an id was not registered");
    return;
  }
  bool known = std::any_of(s.channels.begin(), s.channels.end(), [&](const auto& c) { return c.Id == id; });
  if (known) return;
  s.channels.push_back({id, name, description, importance});
}

int NotificationCenter::Send(const LocalNotification& notification, const std::string& channelId) {
  auto& s = NotificationsScript::Get();
  bool known = std::any_of(s.channels.begin(), s.channels.end(), [&](const auto& c) { return c.Id == channelId; });
  if (!known)
    engine::Log::Warningf("Notifications: channel \"{}\" is not registered; the phone would not show \"{}\"", channelId,
                          notification.Title);
  // An id is used up even when the channel is unknown.
  int id = s.nextId++;
  s.scheduled.push_back({id, notification, channelId});
  return id;
}

void NotificationCenter::CancelAll() {
  auto& s = NotificationsScript::Get();
  ++s.cancelAllCalls;
  // Channels and nextId are left alone, so ids are not reused: after sending 1 and 2 and
  // cancelling, the next is 3.
  s.scheduled.clear();
}

}  // namespace platform::notifications
