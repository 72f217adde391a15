/*
 * Holds the scheduler's single state, created on first use, and gives read access to it.
 */
#include "platform/notifications/NotificationsScript.h"

#include "engine/core/Statics.h"

namespace platform::notifications {
namespace {
// A fresh State also empties the channels and sets nextId back to 1, so channels must be
// registered again after a reset.
engine::StaticReset resetNotifications{[] { NotificationsScript::Get() = NotificationsScript::State{}; }};
}  // namespace

NotificationsScript::State& NotificationsScript::Get() {
  static State s;
  return s;
}

// A reference to the live list: later registrations show through it.
const std::vector<NotificationChannel>& NotificationsScript::Channels() { return Get().channels; }
const std::vector<ScheduledNotification>& NotificationsScript::Scheduled() { return Get().scheduled; }
int NotificationsScript::CancelAllCalls() { return Get().cancelAllCalls; }
int NotificationsScript::RegisterCalls() { return Get().registerCalls; }

}  // namespace platform::notifications
