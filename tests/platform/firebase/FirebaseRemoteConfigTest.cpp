/*
 * Follows remote values from defaults through fetch and activation to the typed views of GetValue.
 * Server values come from RemoteConfigScript or the device profile, and a key missing there falls
 * back to its default, then to an empty static value. Failed, silent, slow and cached fetches are
 * set up through the scripts and checked by the state of the task and by the fetch record. The
 * config instance is shared, so the table of failures resets the process state between cases.
 */
#include "platform/firebase/FirebaseRemoteConfig.h"

#include <gtest/gtest.h>

#include "platform/ads/StandInTest.h"
#include "platform/firebase/FirebaseScript.h"
#include "platform/firebase/RemoteConfigScript.h"

using namespace platform::firebase;
using namespace std::chrono_literals;

class FirebaseRemoteConfigTest : public StandInTest {
 protected:
  static FirebaseRemoteConfig& Config() { return FirebaseRemoteConfig::DefaultInstance(); }
  // Defaults, fetch and activation, as the game runs them.
  static bool FetchAndActivate() {
    auto fetch = Config().FetchAsync(0ms);
    Settle();
    // A failed fetch ends the helper here, so activation is not tried and the caller sees false.
    if (!fetch.IsCompletedSuccessfully()) return false;
    auto activate = Config().ActivateAsync();
    Settle();
    // False here can also mean that the activation found nothing new, so callers that need fresh
    // values assert on it.
    return activate.Result();
  }
};

TEST_F(FirebaseRemoteConfigTest, ValueViewsAndSources) {
  Config().SetDefaultsAsync({{"ShowAdsDrag", true},
                             {"GameTrialTime", 300},
                             {"InReview", false},
                             {"BannerRefreshTime", 30},
                             {"Name", "salon"}});
  // InReview and GameTrialTime are also among the defaults with other values, which shows that the
  // server's value wins.
  RemoteConfigScript::SetServerValues({{"InReview", "TRUE"},
                                       {"GameTrialTime", "-12"},
                                       {"Big", "9000000000"},
                                       {"Yes", "yes"},
                                       {"Off", "off"},
                                       {"Half", "2.5"},
                                       {"Word", "maybe"}});
  ASSERT_TRUE(FetchAndActivate());

  engine::LogCapture logs;
  struct Case {
    const char* key;
    bool boolean;
    std::int64_t integer;
    std::string text;
    ValueSource source;
    int warnings;  // from reading the boolean and the integer views
  };
  // A view that cannot parse the text gives false or 0 and logs one warning. "-12" is an integer
  // but no boolean, so it costs one; "2.5" is neither, so it costs two. 9000000000 does not fit 32
  // bits and needs the 64-bit integer view. A key known nowhere reads as empty without any
  // warning.
  std::vector<Case> cases = {
      {"InReview", true, 0, "TRUE", ValueSource::RemoteValue, 1},
      {"GameTrialTime", false, -12, "-12", ValueSource::RemoteValue, 1},
      {"Big", false, 9000000000, "9000000000", ValueSource::RemoteValue, 1},
      {"Yes", true, 0, "yes", ValueSource::RemoteValue, 1},
      {"Off", false, 0, "off", ValueSource::RemoteValue, 1},
      {"Half", false, 0, "2.5", ValueSource::RemoteValue, 2},
      {"Word", false, 0, "maybe", ValueSource::RemoteValue, 2},
      // Keys the server leaves out read their defaults.
      {"ShowAdsDrag", true, 0, "true", ValueSource::DefaultValue, 1},
      {"BannerRefreshTime", false, 30, "30", ValueSource::DefaultValue, 1},
      {"Name", false, 0, "salon", ValueSource::DefaultValue, 2},
      {"Nobody", false, 0, "", ValueSource::StaticValue, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.key);
    // The warnings are counted per key, so those of the previous key have to go first.
    logs.Clear();
    auto v = Config().GetValue(c.key);
    EXPECT_EQ(v.BooleanValue(), c.boolean);
    EXPECT_EQ(v.LongValue(), c.integer);
    EXPECT_EQ(v.StringValue(), c.text);
    EXPECT_EQ(v.Source(), c.source);
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), c.warnings) << logs.Dump();
  }
  // The fraction survives in this view, while the integer view of the same text answered 0 above.
  EXPECT_DOUBLE_EQ(Config().GetValue("Half").DoubleValue(), 2.5);
}

TEST_F(FirebaseRemoteConfigTest, ServerValuesComeFromTheProfile) {
  // The profile holds a real JSON boolean and number here, not text, and both must still come out
  // of the typed views.
  platform::DeviceProfile::Set(nlohmann::json::parse(R"({"remoteConfig": {"InReview": true, "MaxRetryLoadAd": 5}})"));
  Config().SetDefaultsAsync({{"InReview", false}, {"CountDownTime", 3}});
  ASSERT_TRUE(FetchAndActivate());
  EXPECT_TRUE(Config().GetValue("InReview").BooleanValue());
  EXPECT_EQ(Config().GetValue("MaxRetryLoadAd").LongValue(), 5);
  // The profile has no CountDownTime, so the default of 3 shows through after activation.
  EXPECT_EQ(Config().GetValue("CountDownTime").LongValue(), 3);
  EXPECT_FALSE(Config().ActivateAsync().Result()) << "nothing new to activate";
}

TEST_F(FirebaseRemoteConfigTest, FailedFetchKeepsDefaults) {
  struct Case {
    const char* name;
    std::function<void()> script;
  };
  std::vector<Case> cases = {
      {"scripted failure", [] { RemoteConfigScript::SetFetchAnswer(FetchAnswer::Fail()); }},
      {"profile failure",
       [] {
         platform::DeviceProfile::Set({{"analytics", {{"fetch", "failure"}}}});
       }},
      {"offline", [] { FirebaseScript::SetOnline(false); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without the reset, the failure set by one case could make the next one pass for the wrong
    // reason.
    engine::Statics::ResetAll();
    c.script();
    Config().SetDefaultsAsync({{"InReview", false}});
    // The server holds the opposite of the default, so a value that slipped through the failed
    // fetch would show.
    RemoteConfigScript::SetServerValues({{"InReview", "true"}});
    auto fetch = Config().FetchAsync(0ms);
    EXPECT_TRUE(fetch.IsFaulted());
    // Activating after a failed fetch must leave the default in force, both in source and in
    // value.
    Config().ActivateAsync();
    EXPECT_EQ(Config().GetValue("InReview").Source(), ValueSource::DefaultValue);
    EXPECT_FALSE(Config().GetValue("InReview").BooleanValue());
  }
}

TEST_F(FirebaseRemoteConfigTest, SilentAndSlowFetchesAndTheCache) {
  RemoteConfigScript::SetFetchAnswer(FetchAnswer::Silent());
  auto silent = Config().FetchAsync(0ms);
  Pass(1000);
  EXPECT_FALSE(silent.IsCompleted());

  // With a delay of 2, the task is still pending after the first Pass(1) and done after the
  // second.
  RemoteConfigScript::SetFetchAnswer(FetchAnswer::Succeed(2));
  auto slow = Config().FetchAsync(0ms);
  Pass(1);
  EXPECT_FALSE(slow.IsCompleted());
  Pass(1);
  EXPECT_TRUE(slow.IsCompletedSuccessfully());

  // A fetch inside the expiration is served from the cache; zero always asks the server.
  Config().FetchAsync(std::chrono::hours(1));
  Config().FetchAsync(0ms);
  // The record holds the silent fetch at 0, the slow one at 1, the one-hour request at 2 and the
  // zero request at 3. Index 2 can use the cache because the slow fetch has just succeeded.
  auto& fetches = RemoteConfigScript::Fetches();
  ASSERT_EQ(fetches.size(), 4u);
  EXPECT_TRUE(fetches[2].fromCache);
  EXPECT_FALSE(fetches[3].fromCache);
}
