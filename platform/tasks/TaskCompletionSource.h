#pragma once
// The producer's side of a task: a stand-in (or a test) finishes it when the answer is due. The
// first way of finishing wins; later calls return false and change nothing.
#include "platform/tasks/Task.h"

namespace platform {

template <class T>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : state(std::make_shared<detail::TaskState<T>>()) {}

  Task<T> GetTask() const { return Task<T>(state); }

  bool SetResult(typename detail::TaskStored<T>::type value) requires(!std::is_void_v<T>) {
    return state->Finish(TaskStatus::Completed, [&](auto& s) { s.result = std::move(value); });
  }
  bool SetResult() requires std::is_void_v<T> {
    return state->Finish(TaskStatus::Completed, [](auto& s) { s.result.emplace(); });
  }
  bool SetException(std::string error) {
    return state->Finish(TaskStatus::Faulted, [&](auto& s) { s.error = std::move(error); });
  }
  bool SetCanceled() {
    return state->Finish(TaskStatus::Cancelled, [](auto&) {});
  }

 private:
  std::shared_ptr<detail::TaskState<T>> state;
};

}  // namespace platform
