#include "platform/attribution/AttributionClient.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/ads/StandInTest.h"
#include "platform/attribution/AttributionScript.h"

using namespace platform::attribution;

class AttributionClientTest : public StandInTest {};

TEST_F(AttributionClientTest, ReportsAreRecordedWithTheirParameters) {
  EXPECT_TRUE(
      AttributionClient::LogAdRevenue("AdMob Network", MediationNetwork::GoogleAdMob, "USD", 0.0015,
                                      {{"ad_unit_name", "5450213213286189855"}, {"ad_format", "AdMob (default)"}}));
  auto reports = AttributionScript::AcceptedReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].MonetizationNetwork, "AdMob Network");
  EXPECT_STREQ(ToString(reports[0].Mediation), "googleadmob");
  EXPECT_DOUBLE_EQ(reports[0].Revenue, 0.0015);
  EXPECT_EQ(reports[0].Parameters.at("ad_format"), "AdMob (default)");
}

// A failed report is not lost from the record: it appears in Reports() with Accepted false, so the
// size check and the flag must be read together.
TEST_F(AttributionClientTest, RefusedAndScriptedFailuresAreLoggedAndAnsweredFalse) {
  struct Case {
    const char* name;
    std::function<void()> script;
    std::string network;
    std::string currency;
    double revenue;
  };
  // The first two cases fail by script or device profile with valid arguments, and the others are
  // refused for one bad argument each. NaN needs its own case because it compares false with any
  // number, so a check for revenue below zero would not catch it.
  std::vector<Case> cases = {
      {"scripted", [] { AttributionScript::SetFailure("server down"); }, "AdMob Network", "USD", 0.01},
      {"profile",
       [] {
         platform::DeviceProfile::Set({{"attribution", {{"fail", true}}}});
       },
       "AdMob Network", "USD", 0.01},
      {"no network", [] {}, "", "USD", 0.01},
      {"bad currency", [] {}, "AdMob Network", "usd", 0.01},
      {"negative", [] {}, "AdMob Network", "USD", -1},
      {"not a number", [] {}, "AdMob Network", "USD", std::numeric_limits<double>::quiet_NaN()},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Resetting first drops the previous case's report and scripted failure. Without it the size
    // check would see 2 reports in the second case.
    engine::Statics::ResetAll();
    engine::LogCapture logs;
    c.script();
    EXPECT_FALSE(AttributionClient::LogAdRevenue(c.network, MediationNetwork::GoogleAdMob, c.currency, c.revenue));
    ASSERT_EQ(AttributionScript::Reports().size(), 1u);
    EXPECT_FALSE(AttributionScript::Reports()[0].Accepted);
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 1);
  }
}
