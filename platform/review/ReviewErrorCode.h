#pragma once
// Why a step of the store's in-app review did not work; NoError when it did.
#include <optional>
#include <string>

namespace platform::review {

enum class ReviewErrorCode { NoError, PlayStoreNotFound, InvalidRequest, NoNetwork, ErrorUnknown };

const char* ToString(ReviewErrorCode code);
std::optional<ReviewErrorCode> ParseReviewErrorCode(const std::string& text);

}  // namespace platform::review
