/*
 * Runs a scripted remote config fetch through the facade and checks which static GameConfig fields
 * change. Each test puts the server values, and where needed a failing answer, in place first;
 * StartWithServer then makes the facade and steps frames until the outcome has arrived. Where the
 * whole config matters, a ConfigSnapshot taken beforehand is edited with the expected changes and
 * compared with one taken afterwards, so a field that moves unexpectedly fails the test too.
 */
#include <gtest/gtest.h>

#include <map>

#include "DromelSDK/FirebaseManager.h"
#include "DromelSDK/GameConfig.h"
#include "FirebaseManagerFixture.h"
#include "platform/firebase/RemoteConfigScript.h"

namespace {

using platform::firebase::FetchAnswer;
using platform::firebase::RemoteConfigScript;

// Every field of GameConfig, so a test sees which ones moved.
struct ConfigSnapshot {
  int32_t GameTrialTime, AdDuration, MaxRetryLoadAd, CountDownTime, AdDurationNativeCollapse, BannerRefreshTime;
  bool InReview, UseBannerNative, IsRetryLoadAds, IsRequireInternet, ShowAdsDrag, isFirstOpen;
  static ConfigSnapshot Take() {
    // The braces fill the members by position, so this list has to follow the declaration order;
    // two swapped fields of the same type would still compile.
    return {GameConfig::GameTrialTime,
            GameConfig::AdDuration,
            GameConfig::MaxRetryLoadAd,
            GameConfig::CountDownTime,
            GameConfig::AdDurationNativeCollapse,
            GameConfig::BannerRefreshTime,
            GameConfig::InReview,
            GameConfig::UseBannerNative,
            GameConfig::IsRetryLoadAds,
            GameConfig::IsRequireInternet,
            GameConfig::ShowAdsDrag,
            GameConfig::isFirstOpen};
  }
  bool operator==(const ConfigSnapshot&) const = default;
};

class FirebaseManagerRemoteConfigTest : public FirebaseManagerFixture {
 protected:
  // The values go in before Make, because the fetch starts from the facade's own first frames.
  // Five steps cover the dependency check, the fetch and the copying into GameConfig.
  FirebaseManager* StartWithServer(std::map<std::string, std::string> values) {
    RemoteConfigScript::SetServerValues(std::move(values));
    FirebaseManager* fm = Make();
    world.Step(5);
    return fm;
  }
};

TEST_F(FirebaseManagerRemoteConfigTest, RemoteValuesOverwriteTheTenFieldsAndNeverAdDuration) {
  ConfigSnapshot expected = ConfigSnapshot::Take();
  // AdDuration and isFirstOpen are sent as well, but expected is not edited for them: both must
  // keep their old values. "1" and "yes" check further spellings of true.
  FirebaseManager* fm = StartWithServer({
      {"ShowAdsDrag", "true"},
      {"IsRequireInternet", "false"},
      {"IsRetryLoadAds", "1"},
      {"AdDurationNativeCollapse", "25"},
      {"UseBannerNative", "yes"},
      {"InReview", "true"},
      {"GameTrialTime", "600"},
      {"MaxRetryLoadAd", "7"},
      {"CountDownTime", "9"},
      {"BannerRefreshTime", "4294967341"},
      {"AdDuration", "99"},
      {"isFirstOpen", "false"},
  });
  ASSERT_TRUE(fm->IsRemoteConfigFetched());
  expected.ShowAdsDrag = true;
  expected.IsRequireInternet = false;
  expected.IsRetryLoadAds = true;
  expected.AdDurationNativeCollapse = 25;
  expected.UseBannerNative = true;
  expected.InReview = true;
  expected.GameTrialTime = 600;
  expected.MaxRetryLoadAd = 7;
  expected.CountDownTime = 9;
  // 4294967341 is 2^32 + 45, so the low 32 bits leave 45.
  expected.BannerRefreshTime = 45;  // the 64-bit value narrowed to 32 bits
  EXPECT_TRUE(ConfigSnapshot::Take() == expected);
  EXPECT_EQ(GameConfig::AdDuration, 30);
  EXPECT_EQ(world.Logs().Count("✅ Remote Config Fetched and Activated."), 1);
  EXPECT_EQ(RemoteConfigScript::Fetches().size(), 1u);
  EXPECT_EQ(RemoteConfigScript::Fetches()[0].cacheExpiration.count(), 0);
  EXPECT_EQ(fm->GetRemoteConfigInt("GameTrialTime"), 600);
  EXPECT_EQ(fm->GetRemoteConfigString("InReview"), "true");
}

TEST_F(FirebaseManagerRemoteConfigTest, KeysTheServerLacksKeepTheirValues) {
  GameConfig::CountDownTime = 8;  // a value set before the fetch is the default sent along
  ConfigSnapshot expected = ConfigSnapshot::Take();
  StartWithServer({{"InReview", "true"}});
  expected.InReview = true;
  EXPECT_TRUE(ConfigSnapshot::Take() == expected);
  EXPECT_EQ(RemoteConfigScript::Defaults().at("CountDownTime"), "8");
  // The twelve fields less AdDuration and isFirstOpen make ten defaults.
  EXPECT_EQ(RemoteConfigScript::Defaults().size(), 10u);
}

TEST_F(FirebaseManagerRemoteConfigTest, AnUnreadableValueKeepsItsFieldAndTheRestStillApply) {
  // "maybe" is no boolean and "ten" no number, so each is passed over with a warning naming the
  // value kept, while the valid 60 must still get through.
  StartWithServer({{"InReview", "maybe"}, {"CountDownTime", "ten"}, {"BannerRefreshTime", "60"}});
  EXPECT_FALSE(GameConfig::InReview);
  EXPECT_EQ(GameConfig::CountDownTime, 5);
  EXPECT_EQ(GameConfig::BannerRefreshTime, 60);
  EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, "GameConfig.InReview stays false"));
  EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, "GameConfig.CountDownTime stays 5"));
}

TEST_F(FirebaseManagerRemoteConfigTest, AFailedFetchChangesNothing) {
  RemoteConfigScript::SetFetchAnswer(FetchAnswer::Fail());
  ConfigSnapshot before = ConfigSnapshot::Take();
  FirebaseManager* fm = StartWithServer({{"InReview", "true"}, {"GameTrialTime", "600"}});
  EXPECT_FALSE(fm->IsRemoteConfigFetched());
  EXPECT_TRUE(ConfigSnapshot::Take() == before);
  // Without a successful fetch the integer getter gives 0 and the string getter gives no value, so
  // the string form is the one that tells a missing key from a real 0.
  EXPECT_EQ(fm->GetRemoteConfigInt("GameTrialTime"), 0);
  EXPECT_EQ(fm->GetRemoteConfigString("GameTrialTime"), std::nullopt);
  EXPECT_EQ(RemoteConfigScript::Activations(), 0);
  EXPECT_EQ(world.Logs().Count("❌ Failed to fetch remote config."), 1);
}

}  // namespace
