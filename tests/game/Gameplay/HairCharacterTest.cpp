/*
 * Checks how a hair record turns its raw fields into usable values: the position text is parsed
 * and doubled, and a record read from JSON gives its tint as a colour and its rotation as a
 * quaternion. The first test fills a record by hand and watches the log for the warning; the
 * second goes through the JSON reader.
 */
#include "Scripts/Gameplay/HairCharacter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "engine/device/Json.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

TEST(HairCharacterTest, PositionIsTwoDecimalNumbersInBracesDoubled) {
  TestWorld world;
  // A device language that writes decimals with a comma must not change what the data means.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // setlocale may reuse the storage it returns, so the name is copied before the next call.
  const std::string restore = previous ? previous : "C";
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  struct Case {
    const char* text;
    Vector2 position;
    bool warns;
  };
  const Case cases[] = {
      {"{12.5, -3}", {25, -6}, false},
      {"{ -0.25 ,40 }", {-0.5f, 80}, false},
      {"{+7,8.75}", {14, 17.5f}, false},
      {"{1, 2, 3}", {2, 4}, false},  // what follows a second comma is not read
      {"{1,5, 2}", {2, 10}, false},  // "." is the decimal point: the comma separates
      {"{x, 2}", {0, 4}, true},
      {"{3}", {6, 0}, true},
      {"", {0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    HairCharacter r;
    r.position = c.text;
    // Cleared for each case, or one row's warning would count for the next.
    world.Logs().Clear();
    EXPECT_EQ(r.Position(), c.position);
    EXPECT_EQ(world.Logs().Contains(LogLevel::Warning, "is not two numbers"), c.warns);
  }
  std::setlocale(LC_NUMERIC, restore.c_str());
}

TEST(HairCharacterTest, ARecordReadsItsKeysAndGivesItsTintAndRotation) {
  auto read = Json::FromJson<HairCharacter>(
      R"({"r": 255, "g": 128, "b": 0, "colorIndex": 4, "position": "{1, 2}", "rotation": 30,
          "length": 90, "state": 1, "style": 3, "isFront": true})");
  ASSERT_TRUE(read.ok) << read.error;
  const HairCharacter& r = read.value;
  EXPECT_EQ(r.Color(), Color(1, 128 / 255.f, 0, 1));
  EXPECT_EQ(r.colorIndex, 4);
  EXPECT_EQ(r.length, 90);
  EXPECT_EQ(r.state, 1);
  EXPECT_EQ(r.Style(), 3);
  EXPECT_TRUE(r.isFront);
  // The record's angle is turned the other way round: 30 becomes -30, read back as 330.
  EXPECT_NEAR(math::ToEuler(r.Rotation()).z, 330, 1e-3f);

  auto wrong = Json::FromJson<HairCharacter>(R"({"g": 300})");
  EXPECT_FALSE(wrong.ok) << "a colour channel is a byte";
}

}  // namespace
