#pragma once
// The store's in-app review flow: request the review information, then launch the review card
// with it. Both answer asynchronously as ReviewScript or the device profile's "review" says; a
// launch with information that did not come from a successful request fails with InvalidRequest.
#include <memory>

#include "platform/review/PlayReviewInfo.h"
#include "platform/review/ReviewOperation.h"

namespace platform::review {

class ReviewManager {
 public:
  std::shared_ptr<ReviewOperation<PlayReviewInfo>> RequestReviewFlow();
  std::shared_ptr<ReviewOperation<VoidResult>> LaunchReviewFlow(const PlayReviewInfo& info);
};

}  // namespace platform::review
