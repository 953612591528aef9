#include "engine/core/WorkerPool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <stdexcept>

#include "support/TestEngine.h"

namespace fm {
namespace {

// Holds each task until `expected` of them have begun at once, which only as many threads can do; a task that waits
// too long is let go and counted, so that a pool that runs on too few threads fails rather than hangs.
class Meeting {
 public:
  explicit Meeting(std::size_t expected) : expected_(expected) {}

  void Attend() {
    std::unique_lock lock(mutex_);
    threads_.insert(std::this_thread::get_id());
    if (++arrived_ >= expected_) met_.notify_all();
    if (!met_.wait_for(lock, std::chrono::seconds(10), [&] { return arrived_ >= expected_; })) ++missed_;
  }

  std::set<std::thread::id> Threads() const { return threads_; }
  int Missed() const { return missed_; }

 private:
  std::mutex mutex_;
  std::condition_variable met_;
  std::size_t expected_;
  std::size_t arrived_ = 0;
  int missed_ = 0;
  std::set<std::thread::id> threads_;
};

// Each list runs every task once, on this thread and exactly as many helpers as it asks for, also after a list that
// asked for more: more tasks than threads are shared out, and a list of none returns at once.
TEST(WorkerPool, RunsEveryTaskOnceOnTheThreadsAskedFor) {
  WorkerPool pool;
  for (const int helpers : {0, 3, 1, 2}) {
    SCOPED_TRACE(helpers);
    const std::size_t threads = helpers + 1;
    Meeting meeting(threads);
    std::vector<std::atomic<int>> runs(threads * 40);
    pool.Run(
        runs.size(),
        [&](std::size_t i) {
          if (i < threads) meeting.Attend();
          ++runs[i];
        },
        helpers);
    for (const std::atomic<int>& count : runs) EXPECT_EQ(count, 1);
    EXPECT_EQ(meeting.Missed(), 0);
    EXPECT_EQ(meeting.Threads().size(), threads);
    EXPECT_TRUE(meeting.Threads().contains(std::this_thread::get_id()));
  }
  pool.Run(
      0, [](std::size_t) { ADD_FAILURE(); }, 2);
}

// Handed over with something to do meanwhile, the tasks run on the helpers alone while this thread waits for them, as
// the rasterising of pictures fills each texture on its own thread as soon as it is decoded.
TEST(WorkerPool, RunsTheTasksOnItsHelpersWhileThisThreadGoesOn) {
  WorkerPool pool;
  for (const int helpers : {0, 2}) {
    SCOPED_TRACE(helpers);
    std::mutex mutex;
    std::condition_variable ready;
    std::vector<std::size_t> done;
    std::set<std::thread::id> threads;
    constexpr std::size_t kTasks = 20;
    pool.Run(
        kTasks,
        [&](std::size_t i) {
          const std::lock_guard lock(mutex);
          done.push_back(i);
          threads.insert(std::this_thread::get_id());
          ready.notify_one();
        },
        helpers,
        [&] {
          std::unique_lock lock(mutex);
          ready.wait(lock, [&] { return done.size() == kTasks; });
        });
    EXPECT_EQ(std::set(done.begin(), done.end()).size(), kTasks);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
    EXPECT_LE(threads.size(), static_cast<std::size_t>(std::max(helpers, 1)));
  }
}

// A task that throws, on this thread or on a helper, or a `meanwhile` that throws, ends the list: Run throws the
// exception once no thread is in a task, the tasks left are not run, and the next list runs whole. Each task reads a
// state that the test destroys as Run returns, so a task run later is also a use after free.
TEST(WorkerPool, AnExceptionEndsTheListAndReachesTheCallerOnceNoTaskRuns) {
  WorkerPool pool;
  constexpr std::size_t kTasks = 2000;
  constexpr int kHelpers = 3;
  const std::thread::id caller = std::this_thread::get_id();
  enum class Thrower { Caller, Helper, Meanwhile };
  for (const Thrower thrower : {Thrower::Caller, Thrower::Helper, Thrower::Meanwhile}) {
    SCOPED_TRACE(static_cast<int>(thrower));
    std::atomic<std::size_t> started = 0;
    auto state = std::make_unique<std::vector<std::size_t>>(kTasks, 1);
    std::atomic<bool> thrown = false;
    const WorkerPool::Task task = [&, held = state.get()](std::size_t i) {
      ++started;
      const bool here = std::this_thread::get_id() == caller;
      if ((thrower == Thrower::Caller && here) || (thrower == Thrower::Helper && !here)) {
        if (!thrown.exchange(true)) throw std::runtime_error("task");
      }
      std::this_thread::sleep_for(std::chrono::microseconds(50));
      EXPECT_EQ((*held)[i], 1u);
    };
    const auto run = [&] {
      if (thrower != Thrower::Meanwhile) return pool.Run(kTasks, task, kHelpers);
      pool.Run(kTasks, task, kHelpers, [&] {
        while (started < 2 * kHelpers) std::this_thread::yield();
        throw std::runtime_error("meanwhile");
      });
    };
    try {
      run();
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), thrower == Thrower::Meanwhile ? "meanwhile" : "task");
    }
    const std::size_t ran = started;
    state.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(started, ran) << "tasks ran after Run returned";
    EXPECT_LT(ran, kTasks);
  }
  std::vector<std::atomic<int>> runs(kTasks);
  pool.Run(
      kTasks, [&](std::size_t i) { ++runs[i]; }, kHelpers);
  for (const std::atomic<int>& count : runs) EXPECT_EQ(count, 1);
}

// The running engine's pool goes with its run, and the next run has one of its own; there is none outside a run.
TEST(WorkerPool, TheRunningEnginesPoolGoesWithTheRun) {
  EXPECT_EQ(RunningWorkers(), nullptr);
  TestEngine engine;
  WorkerPool* first = RunningWorkers();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(RunningWorkers(), first);
  std::atomic<int> runs = 0;
  first->Run(
      8, [&](std::size_t) { ++runs; }, 2);
  EXPECT_EQ(runs, 8);
  engine.Restart();
  WorkerPool* second = RunningWorkers();
  ASSERT_NE(second, nullptr);
  second->Run(
      8, [&](std::size_t) { ++runs; }, 2);
  EXPECT_EQ(runs, 16);
}

}  // namespace
}  // namespace fm
