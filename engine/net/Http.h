#pragma once
// HTTP GET through libcurl (loaded by the first request), each request on its own worker thread. The callback runs on
// the main thread: the result is posted to the main-thread queue. Shutdown() aborts what is in flight and joins every
// worker (aborted requests post nothing); Get works again afterwards.
#include <functional>
#include <string>

#include "engine/net/HttpResult.h"

namespace engine {

class Http {
 public:
  using Callback = std::function<void(const HttpResult&)>;

  // timeoutSeconds bounds the whole request, connecting included; 0 or less means no limit.
  static void Get(const std::string& url, double timeoutSeconds, Callback callback);
  static void Shutdown();
  // Requests whose worker has not finished.
  static int InFlight();
};

}  // namespace engine
