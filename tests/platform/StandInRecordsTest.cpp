/*
 * Overfills the in-memory records of analytics events, bridge calls, revenue reports and opened
 * addresses, and checks that the oldest entries fall out while the newest stay. A second test
 * sends more analytics events than memory holds and counts the lines of the events file, which has
 * no such limit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/RecentRecords.h"
#include "platform/ads/StandInTest.h"
#include "platform/android/AndroidScript.h"
#include "platform/attribution/AttributionScript.h"
#include "platform/firebase/AnalyticsScript.h"

using engine::RecentRecords;

// The records of the engine and the stand-ins in a long session: what a test sees is the last few
// thousand, newest last, rather than everything since the start.
class StandInRecordsTest : public StandInTest {};

TEST_F(StandInRecordsTest, EachRecordKeepsOnlyTheMostRecent) {
  using namespace platform;
  // The four records have different types and accessors; these functions reduce them to one shape,
  // so that a single loop can check them all.
  struct Case {
    const char* name;
    std::function<void(int)> record;  // the n-th call the stand-in sees
    std::function<size_t()> size;
    std::function<std::string()> first, last;
  };
  // Each record stores one letter followed by n, so cutting off the first character gives back the
  // number of the call.
  const Case cases[] = {
      {"analytics events", [](int n) { firebase::AnalyticsScript::Accept("e" + std::to_string(n), {}); },
       [] { return firebase::AnalyticsScript::Events().size(); },
       [] { return firebase::AnalyticsScript::Events().front().Name; },
       [] { return firebase::AnalyticsScript::Events().back().Name; }},
      {"bridge calls",
       [](int n) {
         AndroidScript::Record({"C", "m" + std::to_string(n), {}, false});
       },
       [] { return AndroidScript::Calls().size(); }, [] { return AndroidScript::Calls().front().method; },
       [] { return AndroidScript::Calls().back().method; }},
      {"ad revenue reports",
       [](int n) {
         attribution::AdRevenueRecord r;
         r.Currency = "c" + std::to_string(n);
         attribution::AttributionScript::Record(r);
       },
       [] { return attribution::AttributionScript::Reports().size(); },
       [] { return attribution::AttributionScript::Reports().front().Currency; },
       [] { return attribution::AttributionScript::Reports().back().Currency; }},
      {"opened addresses", [](int n) { engine::Application::OpenURL("u" + std::to_string(n)); },
       [] { return engine::Application::OpenedURLs().size(); },
       [] { return engine::Application::OpenedURLs().front(); },
       [] { return engine::Application::OpenedURLs().back(); }},
  };
  // Read from the int instantiation but applied to all four records, so a record given another
  // capacity would fail here.
  const int capacity = static_cast<int>(RecentRecords<int>::kDefaultCapacity);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Calls 0 to capacity + 4 are made, five more than fit. Calls 0 to 4 are pushed out, which
    // leaves 5 at the front and capacity + 4 at the back.
    for (int n = 0; n < capacity + 5; ++n) c.record(n);
    EXPECT_EQ(c.size(), static_cast<size_t>(capacity));
    EXPECT_EQ(c.first().substr(1), "5");
    EXPECT_EQ(c.last().substr(1), std::to_string(capacity + 4));
  }
}

// Only the memory is bounded: the events file still gets every event.
TEST_F(StandInRecordsTest, TheAnalyticsFileKeepsEveryEventPastTheCapacity) {
  using platform::firebase::AnalyticsScript;
  // Set before the first event, so that the file counted below starts empty and receives all of
  // them.
  UseDataFolder(TempFolder());
  const int total = static_cast<int>(RecentRecords<int>::kDefaultCapacity) + 10;
  for (int n = 0; n < total; ++n) AnalyticsScript::Accept("event", {});
  std::ifstream in(AnalyticsScript::EventsFile());
  int lines = 0;
  // One line stands for one event. Nothing closes the writer before this read, so the lines must
  // already be in the file when Accept returns.
  for (std::string line; std::getline(in, line);) ++lines;
  EXPECT_EQ(lines, total);
}
