#include "engine/core/WorkerPool.h"

#include <algorithm>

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
  meanwhile();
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
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return busy_ == 0; });
  task_ = nullptr;
}

void WorkerPool::Work() {
  for (std::size_t i; (i = next_++) < count_;) (*task_)(i);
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
