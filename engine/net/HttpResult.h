#pragma once
#include <string>

namespace engine {

// The end of an Http::Get. error is true when no answer came (no connection, time-out, bad URL:
// status 0) and also when the server answered with a status of 400 or more (status set, text
// holds the body). errorText says what went wrong; it is empty on success.
struct HttpResult {
  bool error = false;
  long status = 0;
  std::string text;
  std::string errorText;
};

}  // namespace engine
