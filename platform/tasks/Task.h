#pragma once
// The asynchronous answer of a service: pending, then completed with a result, faulted with an
// error text, or cancelled. A continuation "on the main thread" is always posted to the main-thread
// queue, also when the task has already finished, so it never runs inside the call that adds it
// nor inside the call that finishes the task.
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace platform {

enum class TaskStatus { Pending, Completed, Faulted, Cancelled };
const char* ToString(TaskStatus status);

template <class T>
class Task;
template <class T>
class TaskCompletionSource;

namespace detail {

template <class T>
struct TaskStored {
  using type = T;
};
template <>
struct TaskStored<void> {
  using type = std::monostate;
};

template <class T>
struct TaskState : std::enable_shared_from_this<TaskState<T>> {
  using Continuation = std::function<void(const Task<T>&)>;

  std::mutex mutex;
  TaskStatus status = TaskStatus::Pending;
  std::optional<typename TaskStored<T>::type> result;
  std::string error;
  // Held without a handle on this state, so a task that never finishes leaves no cycle behind.
  std::vector<Continuation> continuations;

  template <class Store>
  bool Finish(TaskStatus to, Store&& store) {
    std::vector<Continuation> run;
    {
      std::lock_guard lock(mutex);
      if (status != TaskStatus::Pending) return false;
      store(*this);
      status = to;
      run.swap(continuations);
    }
    Task<T> self(this->shared_from_this());
    for (auto& c : run) engine::MainThread::Post([self, c = std::move(c)] { c(self); });
    return true;
  }

  void Add(Continuation c) {
    {
      std::lock_guard lock(mutex);
      if (status == TaskStatus::Pending) {
        continuations.push_back(std::move(c));
        return;
      }
    }
    Task<T> self(this->shared_from_this());
    engine::MainThread::Post([self, c = std::move(c)] { c(self); });
  }
};

}  // namespace detail

template <class T>
class Task {
 public:
  using ResultType = T;

  // A task that never finishes (what a service that never answers hands out).
  Task() : state(std::make_shared<detail::TaskState<T>>()) {}
  explicit Task(std::shared_ptr<detail::TaskState<T>> s) : state(std::move(s)) {}

  static Task FromResult(typename detail::TaskStored<T>::type value = {}) requires(!std::is_void_v<T>);
  static Task Completed() requires std::is_void_v<T>;
  static Task FromException(std::string error);
  static Task FromCanceled();

  TaskStatus Status() const {
    std::lock_guard lock(state->mutex);
    return state->status;
  }
  // Finished in any way, as the real task's flag: faulted and cancelled tasks count too.
  bool IsCompleted() const { return Status() != TaskStatus::Pending; }
  bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Completed; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  bool IsCanceled() const { return Status() == TaskStatus::Cancelled; }
  // Empty unless faulted.
  std::string Error() const {
    std::lock_guard lock(state->mutex);
    return state->error;
  }
  // The result of a completed task. Asked of any other task it logs why and answers a default.
  T Result() const requires(!std::is_void_v<T>) {
    std::lock_guard lock(state->mutex);
    if (state->status == TaskStatus::Completed && state->result) return *state->result;
    engine::Log::Errorf("Result read from a task that is {}, not completed", ToString(state->status));
    return T{};
  }

  // Runs fn(task) on the main thread once the task has finished (posted, never inline). Returns a
  // task of fn's result; an exception thrown by fn is logged and faults that task.
  template <class F>
  auto ContinueWithOnMainThread(F fn) const -> Task<std::invoke_result_t<F&, const Task<T>&>>;

  bool SameAs(const Task& other) const { return state == other.state; }

 private:
  std::shared_ptr<detail::TaskState<T>> state;
};

}  // namespace platform

#include "platform/tasks/TaskCompletionSource.h"

namespace platform {

template <class T>
template <class F>
auto Task<T>::ContinueWithOnMainThread(F fn) const -> Task<std::invoke_result_t<F&, const Task<T>&>> {
  using R = std::invoke_result_t<F&, const Task<T>&>;
  TaskCompletionSource<R> next;
  state->Add([fn = std::move(fn), next](const Task<T>& self) mutable {
    try {
      if constexpr (std::is_void_v<R>) {
        fn(self);
        next.SetResult();
      } else {
        next.SetResult(fn(self));
      }
    } catch (const std::exception& e) {
      engine::Log::Errorf("A task continuation failed: {}", e.what());
      next.SetException(e.what());
    } catch (...) {
      engine::Log::Error("A task continuation failed with an unknown error");
      next.SetException("unknown error");
    }
  });
  return next.GetTask();
}

template <class T>
Task<T> Task<T>::FromResult(typename detail::TaskStored<T>::type value) requires(!std::is_void_v<T>) {
  TaskCompletionSource<T> source;
  source.SetResult(std::move(value));
  return source.GetTask();
}

template <class T>
Task<T> Task<T>::Completed() requires std::is_void_v<T> {
  TaskCompletionSource<T> source;
  source.SetResult();
  return source.GetTask();
}

template <class T>
Task<T> Task<T>::FromException(std::string error) {
  TaskCompletionSource<T> source;
  source.SetException(std::move(error));
  return source.GetTask();
}

template <class T>
Task<T> Task<T>::FromCanceled() {
  TaskCompletionSource<T> source;
  source.SetCanceled();
  return source.GetTask();
}

}  // namespace platform
