#include "engine/core/RecentRecords.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using engine::RecentRecords;
using ::testing::ElementsAre;

// Below the capacity nothing is dropped; past it, each new record pushes out the oldest and the
// ones kept stay in the order they came.
TEST(RecentRecords, KeepsTheMostRecentInOrderOnceFull) {
  RecentRecords<int> records(3);
  records.push_back(1);
  records.push_back(2);
  EXPECT_THAT(records, ElementsAre(1, 2));
  records.push_back(3);
  EXPECT_THAT(records, ElementsAre(1, 2, 3));
  for (int i = 4; i <= 7; ++i) records.push_back(i);
  EXPECT_THAT(records, ElementsAre(5, 6, 7));
  EXPECT_EQ(records.front(), 5);
  EXPECT_EQ(records.back(), 7);
  EXPECT_EQ(records[1], 6);

  records.clear();
  records.push_back(8);
  EXPECT_THAT(records, ElementsAre(8));
}

// A capacity of none still keeps the latest record.
TEST(RecentRecords, ACapacityOfNoneKeepsTheLatest) {
  RecentRecords<std::string> records(0);
  records.push_back("a");
  records.push_back("b");
  EXPECT_THAT(records, ElementsAre("b"));
}
