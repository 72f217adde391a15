#pragma once
// Routines: timed sequences written as C++20 coroutines hosted by a behaviour.
//
//   engine::Routine Fader::FadeOut() {
//     co_await engine::WaitForSeconds(0.5f);
//     ...
//   }
//   StartRoutine(FadeOut());
//
// Keep awaited expressions simple and routines ordinary member functions (g++ 12 mishandles
// temporaries inside co_await expressions and lambda coroutines).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Behaviour;
struct RoutineState;

// Anything a routine can wait on until it is done (scene loads, downloads).
class Operation {
 public:
  virtual ~Operation() = default;
  virtual bool isDone() const = 0;
};

struct WaitSpec {
  enum class Kind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until, While, Operation, Routine };
  Kind kind = Kind::None;
  double seconds = 0;
  std::function<bool()> condition;
  std::shared_ptr<Operation> operation;
  std::shared_ptr<RoutineState> routine;
};

class Routine {
 public:
  struct promise_type {
    WaitSpec wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle(h) {}
  Routine(Routine&& o) noexcept : handle(o.handle) { o.handle = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle) handle.destroy();
      handle = o.handle;
      o.handle = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle) handle.destroy();
  }
  Handle Release() {
    Handle h = handle;
    handle = {};
    return h;
  }
  explicit operator bool() const { return static_cast<bool>(handle); }

 private:
  Handle handle;
};

// The running routine's state, shared by its handle and the scheduler.
struct RoutineState {
  Routine::Handle coroutine;
  Behaviour* host = nullptr;  // cleared when the routine ends
  bool done = false;
  bool running = false;
  bool stopRequested = false;
  uint64_t registeredSeq = 0;
  int64_t registeredFrame = 0;
  int64_t dueNs = 0;
  ~RoutineState();
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state(std::move(s)) {}
  bool IsRunning() const { return state && !state->done; }
  explicit operator bool() const { return static_cast<bool>(state); }
  const std::shared_ptr<RoutineState>& State() const { return state; }
  bool operator==(const RoutineHandle& o) const { return state == o.state; }

 private:
  std::shared_ptr<RoutineState> state;
};

namespace detail {
struct WaitAwaiter {
  WaitSpec spec;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(spec); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame's routine phase.
inline detail::WaitAwaiter NextFrame() { return {WaitSpec{WaitSpec::Kind::NextFrame}}; }
// Game seconds (scaled by the time scale).
inline detail::WaitAwaiter WaitForSeconds(double s) { return {WaitSpec{WaitSpec::Kind::GameSeconds, s}}; }
// Real seconds (unaffected by the time scale and by pauses of the game clock).
inline detail::WaitAwaiter WaitForSecondsRealtime(double s) { return {WaitSpec{WaitSpec::Kind::RealSeconds, s}}; }
inline detail::WaitAwaiter WaitForEndOfFrame() { return {WaitSpec{WaitSpec::Kind::EndOfFrame}}; }
inline detail::WaitAwaiter WaitUntil(std::function<bool()> c) {
  WaitSpec s{WaitSpec::Kind::Until};
  s.condition = std::move(c);
  return {std::move(s)};
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> c) {
  WaitSpec s{WaitSpec::Kind::While};
  s.condition = std::move(c);
  return {std::move(s)};
}
inline detail::WaitAwaiter WaitFor(std::shared_ptr<Operation> op) {
  WaitSpec s{WaitSpec::Kind::Operation};
  s.operation = std::move(op);
  return {std::move(s)};
}
inline detail::WaitAwaiter WaitFor(const RoutineHandle& r) {
  WaitSpec s{WaitSpec::Kind::Routine};
  s.routine = r.State();
  return {std::move(s)};
}

}  // namespace engine
