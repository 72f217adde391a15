/*
 * Names the review error codes and parses the names back by comparing with ToString's own output,
 * so a renamed code stays consistent both ways.
 */
#include "platform/review/ReviewErrorCode.h"

namespace platform::review {

const char* ToString(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
    case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
    case ReviewErrorCode::NoNetwork: return "NoNetwork";
    case ReviewErrorCode::ErrorUnknown: return "ErrorUnknown";
  }
  return "ErrorUnknown";
}

std::optional<ReviewErrorCode> ParseReviewErrorCode(const std::string& text) {
  // The match is exact, case included. A code added to the enum must be listed here as well, or
  // its name will not parse.
  for (auto c : {ReviewErrorCode::NoError, ReviewErrorCode::PlayStoreNotFound, ReviewErrorCode::InvalidRequest,
                 ReviewErrorCode::NoNetwork, ReviewErrorCode::ErrorUnknown})
    if (text == ToString(c)) return c;
  return std::nullopt;
}

}  // namespace platform::review
