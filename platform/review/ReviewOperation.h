#pragma once
// One asynchronous step of the store review: done or not, successful or not, its error code and
// result. Completion handlers run on the main thread (posted, also when added after the step is
// done) and receive the operation, so they need not capture it. A routine can wait on it with
// engine::WaitFor.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/core/Routine.h"
#include "platform/review/ReviewErrorCode.h"

namespace platform::review {

template <class TResult>
class ReviewOperation : public engine::Operation, public std::enable_shared_from_this<ReviewOperation<TResult>> {
 public:
  using Handler = std::function<void(const ReviewOperation&)>;

  bool IsDone() const { return done; }
  bool isDone() const override { return done; }
  bool IsSuccessful() const { return done && error == ReviewErrorCode::NoError; }
  ReviewErrorCode Error() const { return error; }
  // Meaningful once successful; a default result otherwise.
  const TResult& GetResult() const { return result; }

  void OnCompleted(Handler handler) {
    if (!handler) return;
    if (done) {
      Post(std::move(handler));
      return;
    }
    handlers.push_back(std::move(handler));
  }

  // Used by the stand-in: the first completion wins.
  bool Complete(ReviewErrorCode code, TResult value = {}) {
    if (done) return false;
    done = true;
    error = code;
    result = std::move(value);
    auto run = std::move(handlers);
    handlers.clear();
    for (auto& h : run) Post(std::move(h));
    return true;
  }
  // Drops the waiting handlers (the process reset of a step that never finished).
  void Forget() { handlers.clear(); }

 private:
  void Post(Handler h) {
    auto self = this->shared_from_this();
    engine::MainThread::Post([self, h = std::move(h)] { h(*self); });
  }

  bool done = false;
  ReviewErrorCode error = ReviewErrorCode::NoError;
  TResult result{};
  std::vector<Handler> handlers;
};

}  // namespace platform::review
