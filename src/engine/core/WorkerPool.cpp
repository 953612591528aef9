#include "engine/core/WorkerPool.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/RunLocal.h"

namespace fm {

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
}

void WorkerPool::Run(std::size_t count, const Task& task, int helpers) {
  Start(count, task, helpers);
  Work();
  Finish();
}

void WorkerPool::Run(std::size_t count, const Task& task, int helpers, const std::function<void()>& meanwhile) {
  Start(count, task, std::max(helpers, 1));
  try {
    meanwhile();
  } catch (...) {
    Stop(std::current_exception());
  }
  Finish();
}

int WorkerPool::Cores() {
  static const int cores = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
  return cores;
}

void WorkerPool::Start(std::size_t count, const Task& task, int helpers) {
  helpers = std::max(helpers, 0);
  for (int index = static_cast<int>(threads_.size()); index < helpers; ++index) {
    threads_.emplace_back([this, index] { Serve(index); });
  }
  {
    const std::lock_guard lock(mutex_);
    task_ = &task;
    count_ = count;
    next_ = 0;
    helpers_ = helpers;
    busy_ = helpers;
    ++round_;
  }
  if (helpers > 0) wake_.notify_all();
}

void WorkerPool::Finish() {
  std::exception_ptr error;
  {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    task_ = nullptr;
    error = std::exchange(error_, nullptr);
  }
  if (error) std::rethrow_exception(error);
}

void WorkerPool::Work() {
  // One handler around the whole loop, which costs the tasks nothing until one throws.
  try {
    for (std::size_t i; (i = next_++) < count_;) (*task_)(i);
  } catch (...) {
    Stop(std::current_exception());
  }
}

void WorkerPool::Stop(std::exception_ptr error) {
  // Every later fetch lands past the end. A thread that is in a task finishes it, and Finish waits for that.
  next_ = count_;
  const std::lock_guard lock(mutex_);
  if (!error_) error_ = std::move(error);
}

void WorkerPool::Serve(int index) {
  std::uint64_t served = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || round_ != served; });
      if (stopping_) return;
      served = round_;
      // A list that asks for fewer helpers leaves this one waiting for the next.
      if (index >= helpers_) continue;
    }
    Work();
    const std::lock_guard lock(mutex_);
    if (--busy_ == 0) done_.notify_one();
  }
}

WorkerPool* RunningWorkers() {
  return Engine::IsRunning() ? &RunLocal<WorkerPool>() : nullptr;
}

}  // namespace fm
