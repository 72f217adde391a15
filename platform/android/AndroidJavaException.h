#pragma once
// A Java exception thrown through the bridge; what() holds the Java class and message.
#include <stdexcept>
#include <string>

namespace platform {

class AndroidJavaException : public std::runtime_error {
 public:
  explicit AndroidJavaException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
