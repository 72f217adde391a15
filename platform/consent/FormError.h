/*
 * Carries a consent failure; callbacks get a null pointer on success.
 */
#pragma once
#include <string>

namespace platform::consent {

struct FormError {
  int ErrorCode = 0;
  std::string Message;
};

}  // namespace platform::consent
