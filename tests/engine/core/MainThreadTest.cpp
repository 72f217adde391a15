#include "engine/core/MainThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Workers post while the frame keeps draining: nothing posted is lost or run twice, and each
// worker's work runs in the order it posted it.
TEST(MainThread, PostsFromWorkerThreadsAllRunInEachPostersOrder) {
  MainThread::Clear();
  constexpr int kWorkers = 4;
  constexpr int kPosts = 400;
  std::vector<std::vector<int>> ran(kWorkers);  // only the draining thread touches these
  std::atomic<int> done{0};
  std::vector<std::thread> workers;
  for (int w = 0; w < kWorkers; ++w)
    workers.emplace_back([&, w] {
      for (int i = 0; i < kPosts; ++i) MainThread::Post([&ran, w, i] { ran[w].push_back(i); });
      done.fetch_add(1);
    });
  while (done.load() < kWorkers) MainThread::Drain();
  for (auto& t : workers) t.join();
  MainThread::Drain();

  EXPECT_TRUE(MainThread::Empty());
  std::vector<int> expected(kPosts);
  std::iota(expected.begin(), expected.end(), 0);
  for (int w = 0; w < kWorkers; ++w) EXPECT_EQ(ran[w], expected) << "worker " << w;
}

// Work a worker posts while a drain is running waits for the next drain: the batch a drain runs
// is fixed when it begins.
TEST(MainThread, WorkPostedDuringADrainRunsInTheNextOne) {
  MainThread::Clear();
  std::atomic<bool> posted{false};
  int late = 0;
  MainThread::Post([&] {
    std::thread([&] {
      MainThread::Post([&] { ++late; });
      posted = true;
    }).join();
  });
  MainThread::Drain();
  EXPECT_TRUE(posted);
  EXPECT_EQ(late, 0);
  EXPECT_FALSE(MainThread::Empty());
  MainThread::Drain();
  EXPECT_EQ(late, 1);
}

}  // namespace
}  // namespace engine
