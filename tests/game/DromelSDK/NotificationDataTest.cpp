/*
 * Checks the notification list and its items: the defaults, reading from JSON, adding and
 * clearing. Every item comparison goes through ExpectItem, which reads all five values back
 * through the getters.
 */
#include "DromelSDK/NotificationData.h"

#include <gtest/gtest.h>

#include "engine/device/Json.h"

namespace {

// The parameters follow the order of the item's constructor and of AddNotification. Floats are
// compared exactly, which works because values such as 2.5 and 86400 have exact float forms.
void ExpectItem(const NotificationData::NotificationItem& item, const std::string& title, const std::string& message,
                float delay, bool repeat, float interval) {
  EXPECT_EQ(item.Title(), title);
  EXPECT_EQ(item.Message(), message);
  EXPECT_EQ(item.Delay(), delay);
  EXPECT_EQ(item.Repeat(), repeat);
  EXPECT_EQ(item.RepeatInterval(), interval);
}

// An item made without values, and a record of the asset that leaves fields out, keep the
// member defaults; the constructor stores all five values.
TEST(NotificationData, ItemsKeepTheirDefaultsUnlessGivenValues) {
  ExpectItem(NotificationData::NotificationItem(), "Default Title", "Default Message", 10, false, 60);
  ExpectItem(NotificationData::NotificationItem("Hi", "Come back", 86400, true, 3600), "Hi", "Come back", 86400, true,
             3600);

  // The two records leave out different fields, so together they show that each of the five keeps
  // its default when absent.
  auto read = engine::Json::FromJson<NotificationData>(
      R"({"notifications": [{"notificationTitle": "Only a title"}, {"repeat": true, "delayInSeconds": 2.5}]})");
  ASSERT_TRUE(read.ok) << read.error;
  // Stops the test here if the count is wrong, before the items are indexed.
  ASSERT_EQ(read.value.Notifications().size(), 2u);
  ExpectItem(read.value.Notifications()[0], "Only a title", "Default Message", 10, false, 60);
  ExpectItem(read.value.Notifications()[1], "Default Title", "Default Message", 2.5f, true, 60);
  EXPECT_TRUE(NotificationData().Notifications().empty());
}

TEST(NotificationData, AddAppendsInOrderAndClearEmpties) {
  NotificationData data;
  data.AddNotification("First", "One", 10, false, 60);
  data.AddNotification("Second", "Two", 20, true, 120);
  ASSERT_EQ(data.Notifications().size(), 2u);
  // Checking index 1 shows that the second call appended.
  ExpectItem(data.Notifications()[1], "Second", "Two", 20, true, 120);
  data.ClearNotifications();
  EXPECT_TRUE(data.Notifications().empty());
}

}  // namespace
