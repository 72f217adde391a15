/*
 * Plays the two-step review flow from scripted answers. Both calls count themselves, take an
 * answer from ReviewScript and return a pending operation, which ScriptClock completes later or,
 * if held, CompletePending does.
 */
#include "platform/review/ReviewManager.h"

#include "platform/ScriptClock.h"
#include "platform/review/ReviewScript.h"

namespace platform::review {
namespace {
template <class Op, class Finish>
void Answer(const std::shared_ptr<Op>& op, const ReviewAnswer& a, Finish finish) {
  if (a.silent) {
    ReviewScript::Hold(op);
    return;
  }
  // Answers come later, as from the store: never inside the call.
  ScriptClock::After(a.latencySeconds, [op, a, finish] { finish(*op, a.error); });
}
}  // namespace

std::shared_ptr<ReviewOperation<PlayReviewInfo>> ReviewManager::RequestReviewFlow() {
  ReviewScript::NoteRequest();
  auto op = std::make_shared<ReviewOperation<PlayReviewInfo>>();
  Answer(op, ReviewScript::RequestAnswer(), [](ReviewOperation<PlayReviewInfo>& o, ReviewErrorCode error) {
    // The serial is drawn when the request succeeds, so a failed one uses up none.
    o.Complete(error,
               error == ReviewErrorCode::NoError ? PlayReviewInfo{ReviewScript::NextSerial()} : PlayReviewInfo{});
  });
  return op;
}

std::shared_ptr<ReviewOperation<VoidResult>> ReviewManager::LaunchReviewFlow(const PlayReviewInfo& info) {
  ReviewScript::NoteLaunch();
  auto op = std::make_shared<ReviewOperation<VoidResult>>();
  ReviewAnswer a = ReviewScript::LaunchAnswer();
  // The scripted answer has been taken by now, so an invalid launch uses it up and keeps its
  // latency. Failure also clears silent, so such a launch is answered even when the script says to
  // hold.
  if (info.Serial <= 0) a = ReviewAnswer::Failure(ReviewErrorCode::InvalidRequest, a.latencySeconds);
  Answer(op, a, [](ReviewOperation<VoidResult>& o, ReviewErrorCode error) {
    // Counted before completion, so whoever sees the launch succeed also sees the card.
    if (error == ReviewErrorCode::NoError) ReviewScript::NoteCard();
    o.Complete(error);
  });
  return op;
}

}  // namespace platform::review
