#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "DromelSDK/FirebaseManager.h"
#include "FirebaseManagerFixture.h"
#include "engine/device/Preferences.h"

namespace {

using Strings = std::vector<std::string>;

TEST(FirebaseManagerRetentionDayTest, DayTextsArePaddedToTwoDigits) {
  const std::pair<int64_t, const char*> cases[] = {{0, "00"},    {7, "07"},   {10, "10"},
                                                   {123, "123"}, {-1, "-01"}, {-12, "-12"}};
  for (auto [day, text] : cases) EXPECT_EQ(FirebaseManager::RetentionDayText(day), text) << day;
}

// Each run is one process of the app on the same install: a restart, the device date, one
// start-up check, and what that start-up sent.
class FirebaseManagerRetentionTest : public FirebaseManagerFixture {
 protected:
  Strings Run(int dayOffset) {
    world.Restart();
    engine::WallClock::SetStart(kFirstDay);
    engine::WallClock::JumpDays(dayOffset);
    Make();
    world.Step(2);
    return SentWithoutScenes();
  }
};

TEST_F(FirebaseManagerRetentionTest, EachDayIsSentOnceAtItsFirstStartUp) {
  struct Case {
    int day;
    Strings sent;
    const char* line;
  };
  const Case runs[] = {
      {0, {"user_retension retension_day=00", "first_open_game"}, nullptr},
      // The same day again: day 0 was marked when it was sent.
      {0, {}, "Retention for 0 days already logged."},
      {7, {"user_retension retension_day=07"}, "Retention logged: D7"},
      {7, {}, "Retention for 7 days already logged."},
      {123, {"user_retension retension_day=123"}, "Retention logged: D123"},
      // A device date set before the first open.
      {-1, {"user_retension retension_day=-01"}, "Retention logged: D-1"},
  };
  for (const auto& r : runs) {
    SCOPED_TRACE(r.day);
    EXPECT_EQ(Run(r.day), r.sent);
    if (r.line) { EXPECT_EQ(world.Logs().Count(r.line), 1) << world.Logs().Dump(); }
  }
  // Every mark reached the file, so nothing rests on a quit save.
  for (const char* key : {"D0_Retention", "D7_Retention", "D123_Retention", "D-1_Retention"})
    EXPECT_EQ(engine::Preferences::GetInt(key), 1) << key;
  EXPECT_EQ(engine::Preferences::GetString("first_open_date"), "2025-03-10");
}

TEST_F(FirebaseManagerRetentionTest, MarksAreOnDiskAsSoonAsTheyAreMade) {
  FirebaseManager* fm = Make();
  world.Step(2);
  ASSERT_TRUE(fm->IsFirebaseReady());
  ASSERT_FALSE(engine::Preferences::IsDirty());
  std::ifstream file(world.DataDir() + "/prefs.json");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  for (const char* key : {"\"D0_Retention\"", "\"FirstOpen\"", "\"2025-03-10\""})
    EXPECT_NE(text.find(key), std::string::npos) << key << " in " << text;
}

TEST_F(FirebaseManagerRetentionTest, AnUnreadableFirstOpenDateIsKeptAndLogged) {
  engine::Preferences::SetString("first_open_date", "10/03/2025");
  engine::Preferences::SetInt("FirstOpen", 1);
  Make();
  world.Step(2);
  EXPECT_TRUE(SentWithoutScenes().empty()) << SentDump();
  EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "10/03/2025")) << world.Logs().Dump();
  EXPECT_EQ(engine::Preferences::GetString("first_open_date"), "10/03/2025");
}

}  // namespace
