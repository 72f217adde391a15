/*
 * Writes profile texts to a file, loads them with DeviceProfile::Load and checks both the profile
 * that results and the warnings logged on the way. Load answers true for a text that is a JSON
 * object, even when values inside it had to be dropped, and false for one that is not. The profile
 * is reached through static calls and the log through the fixture's capture, so a test that tries
 * several texts resets both before each of them.
 */
#include "platform/DeviceProfile.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/device/TempFolder.h"

using enginetest::TempFolder;
using platform::DeviceProfile;

namespace {

class DeviceProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests provoke warnings on purpose and read them through logs, so the terminal does not
    // need them.
    engine::Log::SetTerminalEnabled(false);
    engine::Statics::ResetAll();
  }
  // The profile is static state that would outlive the fixture, so it is also reset on the way
  // out.
  void TearDown() override { engine::Statics::ResetAll(); }
  // Loads the text as a profile file; whether it was taken.
  bool Load(const std::string& text) {
    // Each call overwrites the same file, so the path quoted in the warnings is the same for every
    // case.
    TempFolder::Write(file, text);
    return DeviceProfile::Load(file);
  }
  TempFolder dir;
  // Built from dir, so it has to stay declared after it: members are initialised in the order of
  // their declaration.
  std::string file = dir.File("device.json");
  engine::LogCapture logs;
};

}  // namespace

// A value of the wrong type used to reach the stand-ins, whose reads of it threw and aborted the
// game. It is now dropped with a warning naming the key and what was expected, so that key keeps
// its default, while every right value beside it is kept.
TEST_F(DeviceProfileTest, AValueOfTheWrongTypeIsAWarningAndTheKeyKeepsItsDefault) {
  struct Case {
    const char* profile;
    const char* warning;  // after "Device profile <file>: "
    const char* section;
    const char* kept;  // the section afterwards, or nullptr: the built-in one
  };
  // A wrong key is erased from its object and a wrong element is taken out of its array, but an
  // object left empty stays, as in the row that ends with one {} in its schedule. The index in a
  // warning counts in the array as written: the 3 in packages is reported as packages[1]. Where a
  // row holds two wrong values, one warning is listed, yet both values must be gone from the kept
  // text.
  const Case cases[] = {
      {R"({"network": {"reachability": 7, "schedule": [{"at": 2, "reachability": "none"}]}})",
       "network.reachability: expected a string, got an integer", "network",
       R"({"schedule": [{"at": 2, "reachability": "none"}]})"},
      {R"({"network": 5})", "network: expected an object, got an integer", "network", nullptr},
      {R"({"consent": null})", "consent: expected an object, got null", "consent", nullptr},
      {R"({"network": {"schedule": [5, {"at": "soon", "reachability": "none"}, {"at": 3}]}})",
       "network.schedule[0]: expected an object, got an integer", "network",
       R"({"schedule": [{"reachability": "none"}, {"at": 3}]})"},
      {R"({"network": {"schedule": [{"at": "soon"}]}})", "network.schedule[0].at: expected a number, got a string",
       "network", R"({"schedule": [{}]})"},
      {R"({"ads": {"defaultFill": "yes", "units": {"u1": {"fill": false, "latencySeconds": "2"}}}})",
       "ads.defaultFill: expected a boolean, got a string", "ads", R"({"units": {"u1": {"fill": false}}})"},
      {R"({"ads": {"units": {"u1": {"latencySeconds": "2"}}}})",
       "ads.units[\"u1\"].latencySeconds: expected a number, got a string", "ads", R"({"units": {"u1": {}}})"},
      {R"({"packages": ["com.a", 3]})", "packages[1]: expected a string, got an integer", "packages", R"(["com.a"])"},
      {R"({"consent": {"update": {"errorCode": 2.5}}})",
       "consent.update.errorCode: expected an integer, got a fractional number", "consent", R"({"update": {}})"},
      {R"({"remoteConfig": {"InReview": true, "Odd": [1]}})",
       "remoteConfig[\"Odd\"]: expected a string, a boolean or a number, got an array", "remoteConfig",
       R"({"InReview": true})"},
      {R"({"faces": 1})", "faces: expected a string, got an integer", "faces", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profile);
    engine::Statics::ResetAll();
    // Without this a warning from an earlier case could satisfy the checks below.
    logs.Clear();
    ASSERT_TRUE(Load(c.profile));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "Device profile " + file + ": " + c.warning)) << logs.Dump();
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "; it keeps its default")) << logs.Dump();
    const auto builtIn = DeviceProfile::BuiltInDefault();
    // A section that is not an object at all falls back to the whole built-in one, or to an empty
    // object if the built-in profile has none. A kept section is compared whole, so nothing may be
    // filled in from the built-in one: network with a bad reachability is left with its schedule
    // alone.
    const auto want = c.kept ? nlohmann::json::parse(c.kept) : builtIn.value(c.section, nlohmann::json::object());
    EXPECT_EQ(DeviceProfile::Section(c.section), want) << DeviceProfile::Current().dump();
  }
}

TEST_F(DeviceProfileTest, RightValuesAndKeysTheStandInsDoNotReadAreTakenAsTheyAre) {
  const auto profile = nlohmann::json::parse(R"({
    "faces": "window",
    "network": {"reachability": "none", "schedule": [{"at": 1.5, "reachability": "wifi"}]},
    "ads": {"units": {"u": {"adapter": {"sourceName": "X"}, "valueMicros": 10}}, "audience": {"tagForChildDirectedTreatment": true}},
    "remoteConfig": {"GameTrialTime": 60, "InReview": "true"},
    "notes": [1, 2, 3]
  })");
  ASSERT_TRUE(Load(profile.dump()));
  // No entry of any level is allowed, so an unknown key such as notes, or an unread one inside
  // ads, must not even be remarked on.
  EXPECT_EQ(logs.Entries().size(), 0u) << logs.Dump();
  for (const auto& [key, value] : profile.items()) EXPECT_EQ(DeviceProfile::Current()[key], value) << key;
  EXPECT_EQ(DeviceProfile::Section("gallery"), DeviceProfile::BuiltInDefault()["gallery"]);  // left out: built-in
}

// A file that is not a JSON object keeps the built-in profile whole; a syntax error says where.
TEST_F(DeviceProfileTest, AFileThatIsNotAProfileKeepsTheBuiltInOneAndSaysWhy) {
  struct Case {
    const char* text;
    const char* warning;
  };
  // The position is where the parser met the unexpected character. In the second line two spaces,
  // the brace, the quoted key of 14 characters, the colon and a space fill columns 1 to 19, so the
  // closing brace is column 20.
  const Case cases[] = {
      {"{\"network\":\n  {\"reachability\": }}",
       "is not JSON (malformed JSON: parse error at line 2, column 20: syntax error"},
      {"{\"network\":\n  {\"reachability\": }}", "line 2, column 20"},
      {"", "line 1, column 1"},
      {"[1, 2]", ": expected an object, got an array; using the built-in profile"},
      {"\"wifi\"", ": expected an object, got a string; using the built-in profile"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    engine::Statics::ResetAll();
    logs.Clear();
    EXPECT_FALSE(Load(c.text));
    // Exactly one warning: the reason and the fallback are told once, not once for each section.
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 1) << logs.Dump();
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, c.warning)) << logs.Dump();
    EXPECT_EQ(DeviceProfile::Current(), DeviceProfile::BuiltInDefault());
  }
}
