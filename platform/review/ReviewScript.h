#pragma once
// The script face of the store review: how a request and a launch answer (the test's, else the
// profile's "review"), steps held until a test finishes them, and a record of the calls.
#include <memory>
#include <optional>

#include "platform/review/PlayReviewInfo.h"
#include "platform/review/ReviewOperation.h"

namespace platform::review {

struct ReviewAnswer {
  ReviewErrorCode error = ReviewErrorCode::NoError;
  double latencySeconds = 0;
  bool silent = false;  // held until CompletePending

  static ReviewAnswer Success(double latencySeconds = 0);
  static ReviewAnswer Failure(ReviewErrorCode error, double latencySeconds = 0);
  static ReviewAnswer Held();
};

class ReviewScript {
 public:
  static void SetRequestAnswer(ReviewAnswer answer);
  static void SetLaunchAnswer(ReviewAnswer answer);
  // Profile: "review.outcome" "success", "requestError", "launchError" or "none";
  // "review.errorCode" (a code name, default "ErrorUnknown"); "review.latencySeconds".
  static ReviewAnswer RequestAnswer();
  static ReviewAnswer LaunchAnswer();
  // Finishes held steps with `error` (NoError: successfully). Returns how many.
  static int CompletePending(ReviewErrorCode error = ReviewErrorCode::NoError);

  static int RequestCalls();
  static int LaunchCalls();
  // Review cards the player saw.
  static int CardsShown();

  static void Hold(std::shared_ptr<ReviewOperation<PlayReviewInfo>> op);
  static void Hold(std::shared_ptr<ReviewOperation<VoidResult>> op);
  static void NoteRequest();
  static void NoteLaunch();
  static void NoteCard();
  static int NextSerial();
};

}  // namespace platform::review
