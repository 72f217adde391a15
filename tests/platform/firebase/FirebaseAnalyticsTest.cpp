#include "platform/firebase/FirebaseAnalytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/ads/StandInTest.h"
#include "platform/firebase/AnalyticsScript.h"
#include "platform/firebase/FirebaseApp.h"
#include "platform/firebase/FirebaseScript.h"

using namespace platform::firebase;

class FirebaseAnalyticsTest : public StandInTest {
 protected:
  // Needs a file of whole lines, since parse throws on a partial one. A file that does not exist
  // gives an empty list.
  static std::vector<nlohmann::json> FileLines() {
    std::vector<nlohmann::json> out;
    std::ifstream in(AnalyticsScript::EventsFile());
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }
};

TEST_F(FirebaseAnalyticsTest, EventsAreWrittenAsJsonLinesKeepingParameterOrderAndCase) {
  UseDataFolder(TempFolder());
  FirebaseAnalytics::LogEvent("first_open_game");
  FirebaseAnalytics::LogEvent(
      "level_ended",
      {{"ad_total_count", "2"}, {"play_seconds_gross", "00:01:05"}, {"Level_ID", "salon"}, {"buttonName", "Home"}});

  auto lines = FileLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "first_open_game");
  EXPECT_EQ(lines[0]["params"], nlohmann::json::array());
  EXPECT_EQ(lines[1]["name"], "level_ended");
  // Parameters are stored as an array of pairs because a parsed JSON object would sort its keys
  // here. Comparing arrays also checks their order, so "Level_ID" must stay third.
  EXPECT_EQ(lines[1]["params"], nlohmann::json::parse(R"([["ad_total_count","2"],["play_seconds_gross","00:01:05"],
                                                          ["Level_ID","salon"],["buttonName","Home"]])"));
  EXPECT_GT(lines[1]["time"].get<double>(), 1.6e9) << "wall-clock seconds";
  // Written in this key order, as a reader of the file expects.
  std::ifstream in(AnalyticsScript::EventsFile());
  // Read as text because nlohmann::json sorts object keys when it parses, which would hide the
  // order in which they were written.
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first.find("{\"time\":"), 0u) << first;
  EXPECT_LT(first.find("\"name\""), first.find("\"params\""));

  ASSERT_EQ(AnalyticsScript::Events().size(), 2u);
  EXPECT_EQ(AnalyticsScript::Events()[1].Param("Level_ID"), "salon");
}

// Collection is on from process start: an event raised before the start-up check has answered is
// accepted (the check is held on demand here).
TEST_F(FirebaseAnalyticsTest, EventsAreAcceptedBeforeTheStartUpCheckFinishes) {
  // The answer mode must be set before the check is started. The check then stays open until
  // CompleteDependencyChecks, which returns how many it finished.
  FirebaseScript::SetDependencyAnswer(DependencyAnswer::OnDemand());
  auto check = FirebaseApp::CheckAndFixDependenciesAsync();
  FirebaseAnalytics::LogEvent(
      FirebaseAnalytics::EventSelectContent,
      {{FirebaseAnalytics::ParameterContent, "Home"}, {FirebaseAnalytics::ParameterContentType, "gameplay"}});
  EXPECT_FALSE(check.IsCompleted());
  ASSERT_EQ(AnalyticsScript::EventNames(), std::vector<std::string>{"select_content"});
  EXPECT_TRUE(AnalyticsScript::Events()[0].Delivered);
  EXPECT_EQ(FirebaseScript::CompleteDependencyChecks(), 1);
  EXPECT_EQ(check.Result(), DependencyStatus::Available);
}

TEST_F(FirebaseAnalyticsTest, OfflineEventsAreBufferedAndDeliveredInOrderWhenOnline) {
  FirebaseScript::SetOnline(false);
  FirebaseAnalytics::LogEvent("ad_show");
  FirebaseAnalytics::LogEvent("rate_game", {{"rate", "4"}});
  EXPECT_EQ(AnalyticsScript::BufferedCount(), 2);
  // Asking for delivery does not force it: nothing goes out while offline, and both events stay in
  // the buffer.
  EXPECT_EQ(AnalyticsScript::DeliverBuffered(), 0) << "still offline";

  Pass(3);
  // Going online empties the buffer by itself, before the next event is logged. The two waiting
  // events are therefore delivered at 3.0, the moment of the switch, and the third one never
  // waits.
  FirebaseScript::SetOnline(true);
  EXPECT_EQ(AnalyticsScript::BufferedCount(), 0);
  FirebaseAnalytics::LogEvent("ad_show_failed");
  auto& events = AnalyticsScript::Events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_TRUE(events[0].WaitedOffline);
  EXPECT_TRUE(events[1].WaitedOffline);
  EXPECT_FALSE(events[2].WaitedOffline);
  for (auto& e : events) EXPECT_TRUE(e.Delivered) << e.Name;
  EXPECT_EQ(events[0].DeliveredAt, 3.0);
  EXPECT_EQ(events[1].Param("rate"), "4");
}

// The profile's network schedule brings the connection back on the script clock, and buffered
// events go out then without another event to push them.
TEST_F(FirebaseAnalyticsTest, ProfileNetworkScheduleDeliversWhenTheNetworkReturns) {
  platform::DeviceProfile::Set(nlohmann::json::parse(
      R"({"network": {"reachability": "none", "schedule": [{"at": 10, "reachability": "wifi"}]}})"));
  FirebaseAnalytics::LogEvent("scene_load");
  // The schedule brings wifi at 10 seconds. At 9 the event is still buffered, and one more second
  // delivers it at exactly 10.0.
  Pass(9);
  EXPECT_EQ(AnalyticsScript::BufferedCount(), 1);
  Pass(1);
  EXPECT_EQ(AnalyticsScript::BufferedCount(), 0);
  EXPECT_EQ(AnalyticsScript::Events()[0].DeliveredAt, 10.0);
}

TEST_F(FirebaseAnalyticsTest, RefusedNamesAndDisabledCollectionDropEvents) {
  engine::LogCapture logs;
  FirebaseAnalytics::LogEvent("firebase_custom");
  FirebaseAnalytics::LogEvent("1st_event");
  FirebaseAnalytics::LogEvent("select_character_12345678901234567890123456");  // 43 characters
  // A bad parameter does not cost the whole event. The name with a space and the value of 101
  // characters are left out, and the event goes through with "ok" alone.
  FirebaseAnalytics::LogEvent("button_click", {{"bad name", "x"}, {"buttonName", std::string(101, 'a')}, {"ok", "y"}});
  FirebaseAnalytics::SetAnalyticsCollectionEnabled(false);
  FirebaseAnalytics::LogEvent("rate_game");
  FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);

  ASSERT_EQ(AnalyticsScript::EventNames(), std::vector<std::string>{"button_click"});
  EXPECT_EQ(AnalyticsScript::Events()[0].Parameters, (std::vector<Parameter>{{"ok", "y"}}));
  // Four events are dropped: the three refused names and "rate_game", logged while collection was
  // off. Turning collection on again does not bring it back.
  EXPECT_EQ(AnalyticsScript::Dropped(), 4);
  // Three refused names and two refused parameters make 5. The event dropped by disabled
  // collection adds no warning.
  EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 5);
}

TEST_F(FirebaseAnalyticsTest, WithoutADataFolderEventsStayInMemory) {
  UseDataFolder("");
  FirebaseAnalytics::LogEvent("first_open_game");
  EXPECT_EQ(AnalyticsScript::EventsFile(), "");
  EXPECT_EQ(AnalyticsScript::Events().size(), 1u);
}

// A run killed in the middle of a write leaves a partial last line; the next run's first event
// used to be glued onto it, so both were lost to a reader of the file.
TEST_F(FirebaseAnalyticsTest, AFileEndingInAPartialLineGetsTheNextEventOnALineOfItsOwn) {
  struct Case {
    const char* what;
    std::string before;
    std::vector<std::string> lines;  // the first lines afterwards, before the new event's
    int warnings;
  };
  const std::string whole = R"({"time":1.0,"name":"scene_load","params":[]})";
  // In the cut short case the old text ends without a newline. The partial line must be kept as it
  // is and closed off, so the file ends with 4 lines: the whole one, the partial one and the two
  // new events.
  const Case cases[] = {
      {"no file", "", {}, 0},
      {"whole lines", whole + "\n", {whole}, 0},
      {"cut short", whole + "\n" + R"({"time":2.0,"name":"scene_lo)", {whole, R"({"time":2.0,"name":"scene_lo)"}, 1},
  };
  engine::LogCapture logs;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Statics::ResetAll();  // a new run: the file is opened afresh
    UseDataFolder(TempFolder());
    // Written before the first event of the run, so that the logger meets the old contents when it
    // opens the file.
    if (!c.before.empty()) std::ofstream(AnalyticsScript::EventsFile(), std::ios::binary) << c.before;
    // The capture is shared by all cases, so it is emptied here to count only this case's
    // warnings. Two events are logged and at most one warning is expected, so the partial line is
    // reported once and not for each event.
    logs.Clear();
    FirebaseAnalytics::LogEvent("first_open_game");
    FirebaseAnalytics::LogEvent("user_retension");
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), c.warnings) << logs.Dump();
    if (c.warnings) { EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "ends in a partial line")) << logs.Dump(); }

    std::ifstream in(AnalyticsScript::EventsFile());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The old lines come first and unchanged, and the two new events follow directly, which is why
    // they are looked up at c.lines.size() and the index after it.
    ASSERT_EQ(lines.size(), c.lines.size() + 2);
    for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(lines[i], c.lines[i]);
    EXPECT_EQ(nlohmann::json::parse(lines[c.lines.size()])["name"], "first_open_game");
    EXPECT_EQ(nlohmann::json::parse(lines[c.lines.size() + 1])["name"], "user_retension");
  }
}
