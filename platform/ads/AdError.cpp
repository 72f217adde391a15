/*
 * Renders an error as one line holding its code, message and domain.
 */
#include "platform/ads/AdError.h"

#include <fmt/format.h>

namespace platform::ads {

std::string AdError::ToString() const { return fmt::format("Code: {} Message: {} Domain: {}", code, message, domain); }

}  // namespace platform::ads
