// The game's executable run as a player or a script runs it: how a run ends (by its frames, its
// monkey, a signal or a kill), what is kept on disk afterwards, and how bad options and files
// are answered.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "SalonProcess.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// An integer the preferences file holds, or -1.
int StoredInt(const fs::path& dataDir, const std::string& key) {
  auto doc = nlohmann::json::parse(ReadFile(dataDir / "prefs.json"), nullptr, false);
  if (!doc.is_object() || !doc.contains("values") || !doc["values"].contains(key)) return -1;
  const auto& entry = doc["values"][key];
  return entry.value("t", "") == "i" ? entry.value("v", -1) : -1;
}

// Taps Play on the home screen (1080x1920, origin bottom-left): "app launch" counts it.
const char kTapPlay[] = "150 tap 540 1020\n";
// Logged once the select screen is in place, after the scene change that writes the preferences.
const char kSelectLoaded[] = "[SceneLoad] '#2' loaded";

// The game started headless in dir/data with no end of its own, once it has moved on from home
// to the select screen; null (with a failure) when it did not get there.
std::unique_ptr<SalonProcess> StartedOnTheSelectScreen(const fs::path& dir) {
  WriteFile(dir / "play.script", kTapPlay);
  auto game = std::make_unique<SalonProcess>(std::vector<std::string>{
      "--headless", "--data-dir", (dir / "data").string(), "--script", (dir / "play.script").string()});
  if (!game->started() || !game->WaitForLine(kSelectLoaded)) {
    ADD_FAILURE() << "the game did not reach the select screen:\n" << game->Output();
    return nullptr;
  }
  return game;
}

}  // namespace

// A run that is killed (an out-of-memory kill, a crash, SIGKILL) keeps what it changed before: the
// preferences reach the disk soon after a change and at every scene change, not only at a quit.
TEST(SalonRun, AKilledRunKeepsItsChangesForTheNextStart) {
  const fs::path dir = SalonTempDir("killed-run");
  {
    auto game = StartedOnTheSelectScreen(dir);
    ASSERT_TRUE(game);
    game->Signal(SIGKILL);
    EXPECT_EQ(game->Finish(), 128 + SIGKILL);
  }
  EXPECT_EQ(StoredInt(dir / "data", "app launch"), 1);

  // The next start reads the file as it was left and keeps the change.
  std::string output;
  ASSERT_EQ(SalonProcess::Run({"--headless", "--frames", "30", "--data-dir", (dir / "data").string()}, &output), 0)
      << output;
  EXPECT_EQ(output.find("Preferences:"), std::string::npos) << output;
  EXPECT_EQ(StoredInt(dir / "data", "app launch"), 1);
}

// Ctrl-C and a polite kill end the game as a quit does: exit 130 and 143, preferences saved.
TEST(SalonRun, SigintAndSigtermEndTheGameCleanly) {
  for (int signal : {SIGINT, SIGTERM}) {
    const std::string name = signal == SIGINT ? "SIGINT" : "SIGTERM";
    SCOPED_TRACE(name);
    const fs::path dir = SalonTempDir("signal-" + name);
    auto game = StartedOnTheSelectScreen(dir);
    ASSERT_TRUE(game);
    game->Signal(signal);
    EXPECT_EQ(game->Finish(), 128 + signal) << game->Output();
    const std::string& output = game->Output();
    EXPECT_NE(output.find("Stopped by " + name + ": the game ends as at a quit"), std::string::npos) << output;
    EXPECT_NE(output.find("Input: 1 of 1 steps ran"), std::string::npos) << output;
    EXPECT_EQ(StoredInt(dir / "data", "app launch"), 1);
  }
}

// Without --frames and without a script, a headless run ends a second after its monkey's last
// gesture, every gesture having run.
TEST(SalonRun, AHeadlessMonkeyRunEndsWhenItsMonkeyIsDone) {
  const fs::path dir = SalonTempDir("monkey-run");
  std::string output;
  ASSERT_EQ(SalonProcess::Run({"--headless", "--monkey", "3", "--data-dir", (dir / "data").string()}, &output), 0)
      << output;
  EXPECT_NE(output.find("Monkey: added 3 taps and drags over frames 60-"), std::string::npos) << output;
  EXPECT_NE(output.find("Input: 3 of 3 steps ran"), std::string::npos) << output;
}

// Options out of range are refused with a message before anything runs; a screenshot folder that
// cannot be written ends the run with a failure, as a --screenshot that cannot be written does.
TEST(SalonRun, BadOptionsAreErrorsWithAMessage) {
  const fs::path dir = SalonTempDir("bad-options");
  WriteFile(dir / "a-file", "x");
  const std::string data = (dir / "data").string();
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--screenshot-every", "0", "--screenshot-dir", (dir / "s").string()}, "--screenshot-every"},
      {{"--screenshot-every", "-5", "--screenshot-dir", (dir / "s").string()}, "--screenshot-every"},
      {{"--monkey", "-1"}, "--monkey"},
      {{"--frames", "-1"}, "--frames"},
      {{"--frames", "99999999999"}, "--frames"},
      {{"--frames", "many"}, "--frames"},
      {{"--data-dir", ""}, "--data-dir"},
      {{"--frames", "5", "--screenshot-every", "1", "--screenshot-dir", (dir / "a-file" / "shots").string()},
       "Screenshot folder"},
      {{"--frames", "5", "--screenshot", (dir / "a-file" / "last.png").string()}, "could not be written"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"--headless"};
    if (std::find(c.args.begin(), c.args.end(), "--data-dir") == c.args.end())
      args.insert(args.end(), {"--data-dir", data});
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::string shown;
    for (const auto& a : c.args) shown += " '" + a + "'";
    SCOPED_TRACE(shown);
    std::string output;
    const int code = SalonProcess::Run(args, &output);
    EXPECT_NE(code, 0) << output;
    EXPECT_LT(code, 128) << output;  // refused, not crashed
    EXPECT_NE(output.find(c.message), std::string::npos) << output;
  }
  // The empty data folder wrote nothing at the filesystem's root (nor in the working folder).
  EXPECT_FALSE(fs::exists("/prefs.json"));
}

// A device profile with values of the wrong type, or one that is not JSON, is answered with a
// warning and the built-in values for what it got wrong; the game runs on.
TEST(SalonRun, ABadDeviceProfileIsAWarningNotAnAbort) {
  const fs::path dir = SalonTempDir("bad-profile");
  struct Case {
    const char* profile;
    const char* warning;
  };
  const Case cases[] = {
      {R"({"network": {"reachability": 7}})", "network.reachability: expected a string, got an integer"},
      {R"({"network": 5})", "network: expected an object, got an integer"},
      {R"({"consent": null})", "consent: expected an object, got null"},
      {R"({"network": {"schedule": [5]}})", "network.schedule[0]: expected an object, got an integer"},
      {"{\"network\":\n  {\"reachability\": }}", "line 2, column 20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profile);
    WriteFile(dir / "device.json", c.profile);
    std::string output;
    EXPECT_EQ(SalonProcess::Run({"--headless", "--frames", "120", "--data-dir", (dir / "data").string(), "--device",
                                 (dir / "device.json").string()},
                                &output),
              0)
        << output;
    EXPECT_NE(output.find(c.warning), std::string::npos) << output;
  }
}

// --splash starts the game on the splash's own list: the splash plays its six seconds, then the
// screen after it shows.
TEST(SalonRun, TheSplashOptionPlaysTheSplashThenMovesOn) {
  const fs::path dir = SalonTempDir("splash-run");
  WriteFile(dir / "splash.script", "60 shot splash\n420 shot after\n");
  std::string output;
  ASSERT_EQ(
      SalonProcess::Run({"--headless", "--splash", "--frames", "430", "--data-dir", (dir / "data").string(), "--script",
                         (dir / "splash.script").string(), "--screenshot-dir", (dir / "shots").string()},
                        &output),
      0)
      << output;
  EXPECT_NE(output.find("Shot splash of the Splash screen"), std::string::npos) << output;
  EXPECT_NE(output.find("Shot after of the AfterSplash screen"), std::string::npos) << output;
}
