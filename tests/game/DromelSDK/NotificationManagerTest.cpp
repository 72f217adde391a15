#include "DromelSDK/NotificationManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WallClock.h"
#include "game/GameWorld.h"
#include "game/RunningGame.h"
#include "platform/notifications/NotificationsScript.h"
#include "platform/testing/StandInWorld.h"

using namespace engine;
using namespace std::chrono;
using platform::notifications::NotificationsScript;

namespace {

// A world whose wall clock reads 2025-03-10 12:00:00 and a scene with one manager.
class NotificationManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(WallClock::SetStart({2025, 3, 10, 12, 0, 0})); }

  // The manager with the given data; its first frame has run.
  NotificationManager* Start(std::shared_ptr<NotificationData> data) {
    world.StartWithScene("Loading", [data] {
      GameObject::Create("NotificationManager")->AddComponent<NotificationManager>()->notificationData = data;
    });
    return NotificationManager::Instance();
  }

  static std::shared_ptr<NotificationData> Data(std::vector<NotificationData::NotificationItem> items) {
    auto data = std::make_shared<NotificationData>();
    data->notifications = std::move(items);
    return data;
  }

  static system_clock::time_point At(int day, hours h, seconds s, milliseconds ms = {}) {
    return system_clock::time_point{sys_days{year{2025} / 3 / day} + h + s + ms};
  }

  std::vector<std::string> Lines(LogLevel level) {
    std::vector<std::string> out;
    for (const auto& e : world.Logs().Entries())
      if (e.level == level) out.push_back(e.text);
    return out;
  }

  platform::StandInWorld world{GameWorldOptions()};
};

// The channel is registered on the manager's first frame, not when it is made, with the
// channel's fixed values; nothing is scheduled.
TEST_F(NotificationManagerTest, TheChannelIsRegisteredOnTheFirstFrame) {
  world.StartWithScene("Loading", [] {});
  GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
  EXPECT_TRUE(NotificationsScript::Channels().empty());
  world.Step();
  ASSERT_EQ(NotificationsScript::Channels().size(), 1u);
  EXPECT_EQ(NotificationsScript::Channels()[0],
            (platform::notifications::NotificationChannel{"default_channel", "Default Channel", "Generic notifications",
                                                          platform::notifications::Importance::High}));
  EXPECT_EQ(world.Logs().Count("Android Notification Channel initialized."), 1);
  world.Step(5);
  EXPECT_EQ(NotificationsScript::RegisterCalls(), 1);
  EXPECT_TRUE(NotificationsScript::Scheduled().empty());
}

// Each item is sent for now plus its delay (to the millisecond), with the icons, the channel
// and a repeat interval only when it repeats; the line gives the id and the fire time.
TEST_F(NotificationManagerTest, ItemsAreScheduledForNowPlusTheirDelay) {
  NotificationManager* manager = Start(Data({
      {"Once", "Ten seconds", 10, false, 60},
      {"Hourly", "Every hour", 5, true, 3600},
      {"Tomorrow", "A day later", 86400, false, 60},
      {"Quick", "A quarter second", 0.25f, true, 1.5f},
  }));
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(WallClock::SetStart({2025, 3, 10, 12, 0, 0}));  // the first frame moved the clock on
  world.Logs().Clear();
  manager->ScheduleNotificationsFromData();

  const struct {
    const char* title;
    system_clock::time_point fireTime;
    std::optional<milliseconds> repeat;
    const char* line;
  } expected[] = {
      {"Once", At(10, 12h, 10s), std::nullopt, "Scheduled Android Notification with ID: 1 at 2025-03-10 12:00:10"},
      {"Hourly", At(10, 12h, 5s), milliseconds(3600000),
       "Scheduled Android Notification with ID: 2 at 2025-03-10 12:00:05 (Repeats every 3600s)"},
      {"Tomorrow", At(11, 12h, 0s), std::nullopt, "Scheduled Android Notification with ID: 3 at 2025-03-11 12:00:00"},
      {"Quick", At(10, 12h, 0s, 250ms), milliseconds(1500),
       "Scheduled Android Notification with ID: 4 at 2025-03-10 12:00:00 (Repeats every 1.5s)"},
  };
  const auto& scheduled = NotificationsScript::Scheduled();
  ASSERT_EQ(scheduled.size(), std::size(expected));
  auto info = Lines(LogLevel::Info);
  ASSERT_EQ(info.size(), std::size(expected)) << world.Logs().Dump();
  for (size_t i = 0; i < scheduled.size(); ++i) {
    SCOPED_TRACE(expected[i].title);
    const auto& n = scheduled[i].Notification;
    EXPECT_EQ(n.Title, expected[i].title);
    EXPECT_EQ(n.Text, manager->notificationData->Notifications()[i].Message());
    EXPECT_EQ(n.FireTime, expected[i].fireTime);
    EXPECT_EQ(n.RepeatInterval, expected[i].repeat);
    EXPECT_EQ(n.SmallIcon, "icon_small");
    EXPECT_EQ(n.LargeIcon, "icon_large");
    EXPECT_EQ(scheduled[i].ChannelId, "default_channel");
    EXPECT_EQ(scheduled[i].Id, static_cast<int>(i) + 1);
    EXPECT_EQ(info[i], expected[i].line);
  }
  EXPECT_EQ(Lines(LogLevel::Warning), std::vector<std::string>{}) << "sent on the registered channel";
}

// An empty list schedules and logs nothing; a missing asset logs its error and schedules nothing.
TEST_F(NotificationManagerTest, EmptyOrMissingDataSchedulesNothing) {
  NotificationManager* manager = Start(Data({}));
  world.Logs().Clear();
  manager->ScheduleNotificationsFromData();
  EXPECT_TRUE(world.Logs().Entries().empty()) << world.Logs().Dump();

  manager->notificationData = nullptr;
  manager->ScheduleNotificationsFromData();
  manager->TestNotifications();
  manager->AddNotificationToData("Title", "Message", 10, false, 60);
  EXPECT_EQ(Lines(LogLevel::Error), (std::vector<std::string>{"NotificationData is not assigned in Inspector!",
                                                              "NotificationData is not assigned in Inspector!",
                                                              "NotificationData is not assigned!"}));
  EXPECT_TRUE(NotificationsScript::Scheduled().empty());
}

// An added item joins the asset's list and is scheduled with the rest; clearing cancels every
// scheduled notification. A fire time given directly is used as it is.
TEST_F(NotificationManagerTest, AddedItemsAreScheduledAndClearingCancelsAll) {
  NotificationManager* manager = Start(Data({{"First", "One", 60, false, 60}}));
  manager->AddNotificationToData("Added", "Two", 120, true, 86400);
  EXPECT_EQ(world.Logs().Count("Added new notification to NotificationData."), 1);
  ASSERT_EQ(manager->notificationData->Notifications().size(), 2u);
  manager->TestNotifications();
  auto fire = local_days{year{2025} / 12 / 24} + 18h;
  manager->ScheduleNotification("Direct", "Three", fire, false, 60);
  ASSERT_EQ(NotificationsScript::Scheduled().size(), 3u);
  EXPECT_EQ(NotificationsScript::Scheduled()[1].Notification.RepeatInterval, milliseconds(86400000));
  EXPECT_EQ(NotificationsScript::Scheduled()[2].Notification.FireTime,
            system_clock::time_point{sys_days{year{2025} / 12 / 24} + 18h});
  EXPECT_EQ(world.Logs().Count("Scheduled Android Notification with ID: 3 at 2025-12-24 18:00:00"), 1);

  manager->ClearAllNotifications();
  EXPECT_TRUE(NotificationsScript::Scheduled().empty());
  EXPECT_EQ(NotificationsScript::CancelAllCalls(), 1);
  EXPECT_EQ(world.Logs().Count("Cleared all Android notifications."), 1);
}

// A manager in a later scene removes its object and leaves the first as the instance, which
// survived the scene change and does not register the channel again.
TEST_F(NotificationManagerTest, ASecondManagerRemovesItsObject) {
  auto build = [] { GameObject::Create("NotificationManager")->AddComponent<NotificationManager>(); };
  world.SetBuildList({{"First", build}, {"Second", build}});
  world.LoadFirstScene();
  world.Step();
  Ref<NotificationManager> first(NotificationManager::Instance());
  ASSERT_TRUE(first);
  SceneManager::LoadScene(1);
  world.Step(2);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
  EXPECT_EQ(NotificationManager::Instance(), first.get());
  EXPECT_EQ(FindObjectsOfType<NotificationManager>().size(), 1u);
  EXPECT_EQ(NotificationsScript::RegisterCalls(), 1);
}

// In the running game the loading scene holds the manager with the build's notifications: it
// registers the channel, outlives the loading scene and schedules nothing on its own.
TEST_F(NotificationManagerTest, TheRunningGameRegistersTheChannelAndSchedulesNothing) {
  RunningGame game;
  ASSERT_TRUE(game.WaitForScene("Home"));
  game.world.Step(120);
  NotificationManager* manager = NotificationManager::Instance();
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(manager->notificationData);
  EXPECT_FALSE(manager->notificationData->Notifications().empty());
  for (const auto& item : manager->notificationData->Notifications()) EXPECT_GE(item.Delay(), 3600) << item.Title();
  ASSERT_EQ(NotificationsScript::Channels().size(), 1u);
  EXPECT_EQ(NotificationsScript::Channels()[0].Id, "default_channel");
  EXPECT_TRUE(NotificationsScript::Scheduled().empty());
}

}  // namespace
