#include "platform/tasks/Task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "platform/ads/StandInTest.h"
#include "platform/tasks/TaskCompletionSource.h"

using platform::Task;
using platform::TaskCompletionSource;
using platform::TaskStatus;

class TaskTest : public StandInTest {};

// A continuation never runs inside the call that adds it or the call that finishes the task, even
// for a task that is already finished.
TEST_F(TaskTest, ContinuationsAreAlwaysPostedToTheMainThread) {
  std::vector<std::string> ran;
  TaskCompletionSource<int> source;
  source.GetTask().ContinueWithOnMainThread(
      [&](const Task<int>& t) { ran.push_back("early " + std::to_string(t.Result())); });
  source.SetResult(7);
  EXPECT_TRUE(ran.empty()) << "ran inside SetResult";

  Task<int>::FromResult(3).ContinueWithOnMainThread(
      [&](const Task<int>& t) { ran.push_back("late " + std::to_string(t.Result())); });
  EXPECT_EQ(ran.size(), 0u) << "ran inside ContinueWithOnMainThread of a finished task";

  engine::MainThread::Drain();
  EXPECT_EQ(ran, (std::vector<std::string>{"early 7", "late 3"}));
}

TEST_F(TaskTest, FinishingStatesAndFirstFinishWins) {
  struct Case {
    const char* name;
    std::function<void(TaskCompletionSource<bool>&)> finish;
    TaskStatus status;
    std::string error;
  };
  std::vector<Case> cases = {
      {"result", [](auto& s) { s.SetResult(true); }, TaskStatus::Completed, ""},
      {"fault", [](auto& s) { s.SetException("boom"); }, TaskStatus::Faulted, "boom"},
      {"cancel", [](auto& s) { s.SetCanceled(); }, TaskStatus::Cancelled, ""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    TaskCompletionSource<bool> source;
    auto task = source.GetTask();
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    EXPECT_FALSE(task.IsCompleted());
    c.finish(source);
    EXPECT_EQ(task.Status(), c.status);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Error(), c.error);
    // Later answers change nothing.
    EXPECT_FALSE(source.SetResult(false));
    EXPECT_FALSE(source.SetException("late"));
    EXPECT_FALSE(source.SetCanceled());
    EXPECT_EQ(task.Status(), c.status);
    EXPECT_EQ(task.Error(), c.error);
  }
}

TEST_F(TaskTest, ResultOfAnUnfinishedTaskLogsAndAnswersDefault) {
  engine::LogCapture logs;
  TaskCompletionSource<int> source;
  EXPECT_EQ(source.GetTask().Result(), 0);
  source.SetException("no");
  EXPECT_EQ(source.GetTask().Result(), 0);
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 2);
}

// Chained continuations run in order, one posting step each; a throwing continuation faults the
// task it returns and is logged, not thrown into the caller.
TEST_F(TaskTest, ChainsCarryResultsAndFaults) {
  engine::LogCapture logs;
  TaskCompletionSource<void> source;
  std::vector<std::string> seen;
  auto doubled = source.GetTask()
                     .ContinueWithOnMainThread([&](const Task<void>& t) {
                       seen.push_back(platform::ToString(t.Status()));
                       return 21;
                     })
                     .ContinueWithOnMainThread([&](const Task<int>& t) { return t.Result() * 2; });
  auto failed = doubled.ContinueWithOnMainThread([&](const Task<int>&) -> bool { throw std::runtime_error("bad"); });
  source.SetResult();
  engine::MainThread::Drain();
  EXPECT_EQ(seen, std::vector<std::string>{"completed"});
  EXPECT_FALSE(doubled.IsCompleted()) << "the second step runs in a later drain";
  Settle();
  EXPECT_EQ(doubled.Result(), 42);
  EXPECT_TRUE(failed.IsFaulted());
  EXPECT_EQ(failed.Error(), "bad");
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "bad"));
}

// A task nobody finishes, with a continuation on it, leaves nothing behind (the sanitizer's leak
// check sees a cycle otherwise).
TEST_F(TaskTest, UnfinishedTaskWithContinuationDoesNotLeak) {
  TaskCompletionSource<int> source;
  auto next = source.GetTask().ContinueWithOnMainThread([](const Task<int>& t) { return t.Result(); });
  EXPECT_FALSE(next.IsCompleted());
}

// Workers race to finish one task while the main thread keeps adding continuations: one answer
// wins, and every continuation runs once, on the main thread, seeing that answer.
TEST_F(TaskTest, WorkersRacingToFinishLetOneWinAndEachContinuationRunsOnce) {
  constexpr int kWorkers = 4;
  constexpr size_t kContinuations = 200;
  TaskCompletionSource<int> source;
  std::atomic<int> wins{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> workers;
  for (int w = 0; w < kWorkers; ++w)
    workers.emplace_back([&, w] {
      while (!go) std::this_thread::yield();
      if (source.SetResult(w + 1)) wins.fetch_add(1);
    });
  const auto mainThread = std::this_thread::get_id();
  std::vector<int> seen;
  bool offMain = false;
  go = true;
  for (size_t i = 0; i < kContinuations; ++i)
    source.GetTask().ContinueWithOnMainThread([&](const Task<int>& t) {
      offMain = offMain || std::this_thread::get_id() != mainThread;
      seen.push_back(t.Result());
    });
  for (auto& t : workers) t.join();
  Settle();

  EXPECT_EQ(wins.load(), 1);
  EXPECT_FALSE(offMain);
  ASSERT_EQ(seen.size(), kContinuations);
  const int winner = source.GetTask().Result();
  EXPECT_EQ(static_cast<size_t>(std::count(seen.begin(), seen.end(), winner)), kContinuations);
}
