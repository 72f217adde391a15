/*
 * Runs the two-step review flow: a request yields an information object, and launching with that
 * object shows the review card. The Run helper chains the launch to the request's completion
 * handler and collects both results in an Outcome. ReviewScript or the device profile decides how
 * each step ends, and the count of cards shown tells whether the user would have seen anything.
 * Held steps stay open until the test completes them.
 */
#include "platform/review/ReviewManager.h"

#include <gtest/gtest.h>

#include "platform/ads/StandInTest.h"
#include "platform/review/ReviewScript.h"

using namespace platform::review;

class ReviewManagerTest : public StandInTest {
 protected:
  // The starting values stand for a step that was not reached; launched turns true when the launch
  // answers, whether it succeeded or not.
  struct Outcome {
    bool requestDone = false;
    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    bool launched = false;
    bool launchSuccess = false;
    bool launchDone = false;
  };
  // The game's road: request, and on success launch with the information.
  static Outcome Run(ReviewManager& manager) {
    // Both handlers hold this local by reference, so they must have run by the end of Settle,
    // before the value is returned.
    Outcome out;
    auto request = manager.RequestReviewFlow();
    request->OnCompleted([&out, &manager](const ReviewOperation<PlayReviewInfo>& r) {
      out.requestDone = r.IsDone();
      out.requestError = r.Error();
      // A failed request has no information to launch with, so the launch fields keep their
      // starting values.
      if (r.Error() != ReviewErrorCode::NoError) return;
      manager.LaunchReviewFlow(r.GetResult())->OnCompleted([&out](const ReviewOperation<VoidResult>& l) {
        out.launched = true;
        out.launchSuccess = l.IsSuccessful();
        out.launchDone = l.IsDone();
      });
    });
    EXPECT_FALSE(request->IsDone()) << "answered inside the call";
    Settle();
    return out;
  }
};

TEST_F(ReviewManagerTest, ScriptedAndProfiledOutcomes) {
  struct Case {
    const char* name;
    std::function<void()> script;
    ReviewErrorCode requestError;
    bool launched;
    bool launchSuccess;
    int cards;
  };
  // An error in the request prevents the launch, while an error in the launch still counts as
  // launched. In both situations no card is shown, and the default path shows exactly one.
  std::vector<Case> cases = {
      {"default", [] {}, ReviewErrorCode::NoError, true, true, 1},
      {"scripted request error",
       [] { ReviewScript::SetRequestAnswer(ReviewAnswer::Failure(ReviewErrorCode::PlayStoreNotFound)); },
       ReviewErrorCode::PlayStoreNotFound, false, false, 0},
      {"scripted launch error",
       [] { ReviewScript::SetLaunchAnswer(ReviewAnswer::Failure(ReviewErrorCode::NoNetwork)); },
       ReviewErrorCode::NoError, true, false, 0},
      {"profile request error",
       [] {
         platform::DeviceProfile::Set({{"review", {{"outcome", "requestError"}, {"errorCode", "NoNetwork"}}}});
       },
       ReviewErrorCode::NoNetwork, false, false, 0},
      {"profile launch error",
       [] {
         platform::DeviceProfile::Set({{"review", {{"outcome", "launchError"}}}});
       },
       ReviewErrorCode::NoError, true, false, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Statics::ResetAll();
    c.script();
    ReviewManager manager;
    auto out = Run(manager);
    EXPECT_TRUE(out.requestDone);
    EXPECT_EQ(out.requestError, c.requestError);
    EXPECT_EQ(out.launched, c.launched);
    EXPECT_EQ(out.launchSuccess, c.launchSuccess);
    // Without a launch there is no second operation, so its done flag would say nothing.
    if (out.launched) { EXPECT_TRUE(out.launchDone); }
    EXPECT_EQ(ReviewScript::CardsShown(), c.cards);
  }
}

TEST_F(ReviewManagerTest, HeldStepsWaitForTheTestAndBadInfoIsRefused) {
  ReviewScript::SetRequestAnswer(ReviewAnswer::Held());
  ReviewManager manager;
  auto request = manager.RequestReviewFlow();
  // Time alone does not finish a held request; CompletePending does, and it returns how many steps
  // it let go, here 1.
  Pass(100);
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(ReviewScript::CompletePending(), 1);
  EXPECT_TRUE(request->IsSuccessful());
  EXPECT_GT(request->GetResult().Serial, 0);

  // This information was made on the spot and not handed out by a request, so the launch ends with
  // InvalidRequest and shows no card.
  auto bad = manager.LaunchReviewFlow(PlayReviewInfo{});
  Settle();
  EXPECT_TRUE(bad->IsDone());
  EXPECT_EQ(bad->Error(), ReviewErrorCode::InvalidRequest);
  EXPECT_EQ(ReviewScript::CardsShown(), 0);
}

// A held step whose handler keeps the step alive is let go at the process reset.
TEST_F(ReviewManagerTest, HeldStepWithSelfCapturingHandlerDoesNotLeak) {
  ReviewScript::SetRequestAnswer(ReviewAnswer::Held());
  ReviewManager manager;
  auto request = manager.RequestReviewFlow();
  // The operation stores the handler and the handler holds a copy of the operation's pointer, so
  // dropping the local pointer does not end the pair.
  request->OnCompleted([request](const ReviewOperation<PlayReviewInfo>&) {});
}
