/*
 * Keeps posted callbacks in one mutex-guarded queue; draining takes the whole queue out under the
 * lock and runs it afterwards without the lock.
 */
#include "engine/core/MainThread.h"

#include <deque>
#include <exception>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::mutex& QueueMutex() {
  static std::mutex m;
  return m;
}
std::deque<std::function<void()>>& Queue() {
  static std::deque<std::function<void()>> q;
  return q;
}
}  // namespace

void MainThread::Post(std::function<void()> work) {
  std::lock_guard lock(QueueMutex());
  Queue().push_back(std::move(work));
}

void MainThread::Drain() {
  std::deque<std::function<void()>> batch;
  {
    // The lock covers just the swap, so a callback may itself call Post without deadlocking; what
    // it posts waits for the next Drain.
    std::lock_guard lock(QueueMutex());
    batch.swap(Queue());
  }
  for (auto& work : batch) {
    try {
      if (work) work();
    } catch (const std::exception& e) { Log::Errorf("Exception in queued callback: {}", e.what()); } catch (...) {
      Log::Error("Exception in queued callback");
    }
  }
}

void MainThread::Clear() {
  std::lock_guard lock(QueueMutex());
  Queue().clear();
}

bool MainThread::Empty() {
  std::lock_guard lock(QueueMutex());
  return Queue().empty();
}

}  // namespace engine
