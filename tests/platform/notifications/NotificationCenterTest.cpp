/*
 * Registers channels, schedules notifications and cancels them, then reads the outcome from
 * NotificationsScript. Sending returns an id and adds an entry to the scheduled list, and the
 * entries stay there until CancelAll. Ids are checked by exact number, so the order of the sends
 * matters.
 */
#include "platform/notifications/NotificationCenter.h"

#include <gtest/gtest.h>

#include "platform/ads/StandInTest.h"
#include "platform/notifications/NotificationsScript.h"

using namespace platform::notifications;
using namespace std::chrono_literals;

class NotificationCenterTest : public StandInTest {};

TEST_F(NotificationCenterTest, RegisteringAChannelAgainChangesNothing) {
  NotificationCenter::RegisterChannel("default_channel", "Default Channel", "Generic notifications", Importance::High);
  NotificationCenter::RegisterChannel("default_channel", "Other", "Changed", Importance::Low);
  ASSERT_EQ(NotificationsScript::Channels().size(), 1u);
  // The first registration wins in name, description and importance, although both calls are
  // counted below.
  EXPECT_EQ(NotificationsScript::Channels()[0],
            (NotificationChannel{"default_channel", "Default Channel", "Generic notifications", Importance::High}));
  EXPECT_EQ(NotificationsScript::RegisterCalls(), 2);
}

TEST_F(NotificationCenterTest, ScheduledNotificationsAreRecordedWithFireTimesUntilCancelled) {
  engine::LogCapture logs;
  NotificationCenter::RegisterChannel("default_channel", "Default Channel", "Generic notifications", Importance::High);
  // A fixed instant keeps the expected fire times independent of the clock.
  auto noon = std::chrono::system_clock::from_time_t(1700000000);
  // The empty braces at the end leave the repeat interval unset, which marks a notification that
  // fires once.
  int once = NotificationCenter::Send(
      {"Come back", "Your salon misses you", "icon_small", "icon_large", noon + 10s, {}}, "default_channel");
  int hourly = NotificationCenter::Send(
      {"Hourly", "New looks", "icon_small", "icon_large", noon + 60s, std::chrono::milliseconds(3600000)},
      "default_channel");
  // An unknown channel does not stop the send: it still takes id 3 and a place in the list, and a
  // warning names the channel.
  int stray = NotificationCenter::Send({"Stray", "", "icon_small", "icon_large", noon, {}}, "missing_channel");
  EXPECT_EQ(once, 1);
  EXPECT_EQ(hourly, 2);
  EXPECT_EQ(stray, 3);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "missing_channel"));

  auto& s = NotificationsScript::Scheduled();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].Notification.FireTime, noon + 10s);
  EXPECT_FALSE(s[0].Notification.RepeatInterval);
  EXPECT_EQ(s[1].Notification.RepeatInterval, std::chrono::milliseconds(3600000));
  EXPECT_EQ(s[1].Notification.LargeIcon, "icon_large");
  EXPECT_EQ(s[1].ChannelId, "default_channel");

  NotificationCenter::CancelAll();
  EXPECT_TRUE(NotificationsScript::Scheduled().empty());
  // Ids 1 to 3 were handed out before CancelAll, so clearing the list must not start the numbering
  // over.
  EXPECT_EQ(NotificationCenter::Send({"Again", "", "", "", noon, {}}, "default_channel"), 4) << "ids keep counting";
}
