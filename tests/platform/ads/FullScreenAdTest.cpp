#include <gmock/gmock.h>

#include "platform/ads/AppOpenAd.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/RewardedInterstitialAd.h"
#include "platform/ads/StandInTest.h"

using namespace platform::ads;
using ::testing::ElementsAre;

namespace {

// The called flag is kept apart from the two pointers, because both are null before an answer and
// a test must tell silence from an answer.
struct LoadResult {
  bool called = false;
  std::shared_ptr<InterstitialAd> ad;
  std::shared_ptr<LoadAdError> error;
};

class FullScreenAdTest : public StandInTest {
 protected:
  // A later answer overwrites result, so a test that needs two ads has to copy result.ad before it
  // starts the second load.
  void Load(const std::string& unitId) {
    InterstitialAd::Load(unitId, AdRequest{},
                         [this](std::shared_ptr<InterstitialAd> ad, std::shared_ptr<LoadAdError> e) {
                           result.called = true;
                           result.ad = std::move(ad);
                           result.error = std::move(e);
                         });
  }
  // Records the event order of one ad.
  std::vector<std::string> events;
  // A template because it serves both InterstitialAd and AppOpenAd, which share these event names.
  // The handlers append to the one events list without naming the ad, so watching two ads at once
  // would mix their entries.
  template <class Ad>
  void Watch(Ad& ad) {
    ad.OnAdFullScreenContentOpened += [this] { events.push_back("opened"); };
    ad.OnAdImpressionRecorded += [this] { events.push_back("impression"); };
    // The payment is flattened into text so that its amount, precision and currency are compared
    // along with its place in the order. A value of 2500000 with precision 1 in EUR becomes "paid
    // 2500000 1 EUR".
    ad.OnAdPaid += [this](AdValue v) {
      events.push_back(fmt::format("paid {} {} {}", v.Value, static_cast<int>(v.Precision), v.CurrencyCode));
    };
    ad.OnAdClicked += [this] { events.push_back("clicked"); };
    ad.OnAdFullScreenContentClosed += [this] { events.push_back("closed"); };
    ad.OnAdFullScreenContentFailed += [this](AdError e) { events.push_back("failed: " + e.GetMessage()); };
  }
  LoadResult result;
};

TEST_F(FullScreenAdTest, LoadAnswersComeFromTheScriptThenTheProfileAndOnlyAfterTheirLatency) {
  struct Case {
    const char* name;
    const char* profileAds;
    // Empty leaves the answer to the profile; a value is queued for unit "u" and takes precedence
    // over the profile.
    std::optional<LoadAnswer> queued;
    double before;  // time passed that must not be enough
    double total;
    bool filled;
    int errorCode;
    const char* adapter;
  };
  const Case cases[] = {
      {"default profile fills after 0.5 s", R"({})", std::nullopt, 0.4, 0.5, true, 0, "AdMob Network"},
      {"unit with its own latency and adapter",
       R"({"units": {"u": {"fill": true, "latencySeconds": 2, "adapter": {"sourceName": "Pangle", "sourceId": "77", "instanceName": "Pangle inter"}}}})",
       std::nullopt, 1.9, 2.0, true, 0, "Pangle"},
      {"no fill from the profile",
       R"({"units": {"u": {"fill": false, "errorCode": 2, "errorMessage": "Network error"}}})", std::nullopt, 0.4, 0.5,
       false, 2, ""},
      {"global no fill", R"({"defaultFill": false, "defaultLatencySeconds": 0})", std::nullopt, -1, 0, false, 3, ""},
      {"script beats the profile", R"({"defaultFill": false})", LoadAnswer::Filled(1.0, "Meta"), 0.9, 1.0, true, 0,
       "Meta"},
      {"scripted failure", R"({})", LoadAnswer::Failed(0, 9, "Mediation no fill"), -1, 0, false, 9, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset must come before the profile and the queued answer are set, so that a case starts
    // without the settings of the one before and keeps its own.
    engine::Statics::ResetAll();
    platform::DeviceProfile::Set(nlohmann::json{{"ads", nlohmann::json::parse(c.profileAds)}});
    if (c.queued) AdsScript::QueueLoad("u", *c.queued);
    result = {};
    Load("u");
    // This holds for the cases with zero latency too: their answer still waits for the queue.
    EXPECT_FALSE(result.called) << "answered inside the call";
    // A negative value marks a case with zero latency, which has no earlier moment to check.
    if (c.before >= 0) {
      Pass(c.before);
      EXPECT_FALSE(result.called) << "answered before its latency";
    }
    // Passes what is left of the latency. With before 1.9 and total 2.0 that is 0.1 s; with before
    // -1 and total 0 it is 0 s, and Pass still drains the queue.
    Pass(c.total - std::max(0.0, c.before));
    ASSERT_TRUE(result.called);
    // An answer carries either an ad or an error, so the other pointer is checked to be null in
    // both branches.
    if (c.filled) {
      ASSERT_TRUE(result.ad);
      EXPECT_FALSE(result.error);
      EXPECT_TRUE(result.ad->CanShowAd());
      EXPECT_EQ(result.ad->GetResponseInfo().GetLoadedAdapterResponseInfo().AdSourceName(), c.adapter);
    } else {
      EXPECT_FALSE(result.ad);
      ASSERT_TRUE(result.error);
      EXPECT_EQ(result.error->GetCode(), c.errorCode);
    }
  }
}

TEST_F(FullScreenAdTest, AdapterDetailsOfTheProfileReachTheResponseInfo) {
  platform::DeviceProfile::Set(nlohmann::json::parse(
      R"({"ads": {"units": {"u": {"latencySeconds": 0, "adapter": {"sourceName": "Pangle", "sourceId": "77", "instanceName": "Pangle inter"}}}}})"));
  Load("u");
  Settle();
  ASSERT_TRUE(result.ad);
  const auto& a = result.ad->GetResponseInfo().GetLoadedAdapterResponseInfo();
  EXPECT_EQ(a.AdSourceName(), "Pangle");
  EXPECT_EQ(a.AdSourceId(), "77");
  EXPECT_EQ(a.AdSourceInstanceName(), "Pangle inter");
}

TEST_F(FullScreenAdTest, SilentUnitNeverAnswersAndEmptyUnitIdFails) {
  AdsScript::QueueLoad("quiet", LoadAnswer::Silent());
  Load("quiet");
  Pass(60);
  EXPECT_FALSE(result.called);

  // The quiet unit left result untouched, so the error seen below belongs to this load. Settle
  // moves no time, which shows that an empty id is refused without waiting for a load latency.
  Load("");
  Settle();
  ASSERT_TRUE(result.error);
  EXPECT_EQ(result.error->GetCode(), InvalidRequest);
}

TEST_F(FullScreenAdTest, ShowRaisesItsEventsOnTheMainThreadAndOnlyOnce) {
  platform::DeviceProfile::Set(nlohmann::json::parse(
      R"({"ads": {"defaultLatencySeconds": 0, "units": {"u": {"valueMicros": 2500000, "precision": 1, "currencyCode": "EUR"}}}})"));
  Load("u");
  Settle();
  ASSERT_TRUE(result.ad);
  auto ad = result.ad;
  Watch(*ad);

  ad->Show();
  // The ad is used up as soon as Show returns, while its events are still in the queue.
  EXPECT_FALSE(ad->CanShowAd()) << "still showable after Show";
  EXPECT_TRUE(events.empty()) << "events raised inside Show";
  Settle();
  EXPECT_THAT(events, ElementsAre("opened", "impression", "paid 2500000 1 EUR", "closed"));

  events.clear();
  // The handlers from Watch are still attached, so a second run of events would show up here
  // beside the failure.
  ad->Show();
  Settle();
  EXPECT_THAT(events, ElementsAre("failed: The ad has already been shown."));
}

TEST_F(FullScreenAdTest, HeldAdClosesWhenThePlayerClosesItAndBlocksASecondFullScreenAd) {
  // A negative closeAfterSeconds keeps a shown ad open until the player closes it; the 100 s
  // passed below would otherwise give it time to close by itself.
  platform::DeviceProfile::Set(
      nlohmann::json::parse(R"({"ads": {"defaultLatencySeconds": 0, "closeAfterSeconds": -1}})"));
  Load("u");
  Settle();
  auto first = result.ad;
  Load("v");
  Settle();
  auto second = result.ad;
  ASSERT_TRUE(first && second);
  Watch(*first);
  std::vector<std::string> secondEvents;
  second->OnAdFullScreenContentFailed += [&](AdError e) { secondEvents.push_back(e.GetMessage()); };

  first->Show();
  Pass(100);
  EXPECT_TRUE(AdsScript::Click("u"));
  Settle();
  // The profile gives this unit no value, so the paid entry shows the defaults: 1500, precision 3,
  // USD.
  EXPECT_THAT(events, ElementsAre("opened", "impression", "paid 1500 3 USD", "clicked"));
  // The second ad is loaded and unused, so its failure can come only from the first one still
  // being open.
  second->Show();
  Settle();
  EXPECT_THAT(secondEvents, ElementsAre("An ad is already showing."));

  EXPECT_TRUE(Face().CloseFullScreenAd());
  Settle();
  EXPECT_EQ(events.back(), "closed");
  EXPECT_FALSE(AdsScript::Click("u")) << "a closed ad can still be tapped";
}

TEST_F(FullScreenAdTest, RewardedFormatsPayTheRewardBeforeTheCloseUnlessThePlayerSkipped) {
  platform::DeviceProfile::Set(nlohmann::json::parse(R"({"ads": {"defaultLatencySeconds": 0}})"));
  // Statics are not reset between the two rounds, so the second relies on the first having used up
  // its queued show answers.
  for (bool earn : {true, false}) {
    SCOPED_TRACE(earn ? "watched" : "skipped");
    std::vector<std::string> log;
    ShowAnswer show;
    show.earnReward = earn;
    AdsScript::QueueShow("r", show);
    AdsScript::QueueShow("ri", show);
    std::shared_ptr<RewardedAd> rewarded;
    std::shared_ptr<RewardedInterstitialAd> rewardedInter;
    RewardedAd::Load("r", {}, [&](auto ad, auto) { rewarded = ad; });
    RewardedInterstitialAd::Load("ri", {}, [&](auto ad, auto) { rewardedInter = ad; });
    Settle();
    ASSERT_TRUE(rewarded && rewardedInter);
    // The close handlers and the reward callbacks write to one log, which is what makes their
    // relative order visible.
    rewarded->OnAdFullScreenContentClosed += [&] { log.push_back("r closed"); };
    rewardedInter->OnAdFullScreenContentClosed += [&] { log.push_back("ri closed"); };
    rewarded->Show([&](Reward) { log.push_back("r reward"); });
    // The first ad has to close before the next Show, since a second full-screen ad is refused
    // while one is open.
    Settle();
    rewardedInter->Show([&](Reward) { log.push_back("ri reward"); });
    Settle();
    if (earn)
      EXPECT_THAT(log, ElementsAre("r reward", "r closed", "ri reward", "ri closed"));
    else
      EXPECT_THAT(log, ElementsAre("r closed", "ri closed"));
  }
}

TEST_F(FullScreenAdTest, DestroyedOrDroppedAdsRaiseNothingMore) {
  platform::DeviceProfile::Set(nlohmann::json::parse(R"({"ads": {"defaultLatencySeconds": 0}})"));
  std::shared_ptr<AppOpenAd> ad;
  AppOpenAd::Load("a", {}, [&](auto loaded, auto) { ad = loaded; });
  Settle();
  ASSERT_TRUE(ad);
  Watch(*ad);
  ad->Show();
  // Destroy comes between Show and Settle, when the events are queued but not delivered, so an
  // empty list proves that they were dropped.
  ad->Destroy();
  EXPECT_FALSE(ad->CanShowAd());
  Settle();
  EXPECT_TRUE(events.empty());

  // An ad dropped while its events are queued must not be touched.
  std::shared_ptr<InterstitialAd> inter;
  InterstitialAd::Load("i", {}, [&](auto loaded, auto) { inter = loaded; });
  Settle();
  inter->Show();
  // This releases the test's reference while the events wait. No expectation follows: the check is
  // that Settle gets through the queue without using the freed ad.
  inter.reset();
  Settle();
}

}  // namespace
