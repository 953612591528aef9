// Threads that wait, and share out a numbered list of tasks with the thread that hands it over: the renderer's tiles
// and the rasterising of pictures.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace fm {

class WorkerPool {
 public:
  using Task = std::function<void(std::size_t)>;

  WorkerPool() = default;
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Runs task(0) to task(count - 1), each once and in no particular order, on this thread and on `helpers` of the
  // pool's, and returns when all have ended. A thread is started when a list first asks for it, and then waits.
  // A task that throws ends the list: the tasks that no thread has taken yet are left undone, and once no thread is
  // in a task the first exception is thrown here. The pool is then ready for the next list.
  void Run(std::size_t count, const Task& task, int helpers);
  // The same on `helpers` of the pool's threads alone (one at least), while this thread runs `meanwhile`. Returns when
  // `meanwhile` and every task have ended. An exception of `meanwhile` ends the list as a task's does.
  void Run(std::size_t count, const Task& task, int helpers, const std::function<void()>& meanwhile);

  // How many threads the processor runs at once, one at least. Counted once: the C library reads a file each time.
  static int Cores();

 private:
  void Start(std::size_t count, const Task& task, int helpers);
  // Waits until no thread runs a task, then throws the list's first exception, if any.
  void Finish();
  void Work();
  // Keeps the first exception, and leaves no task for anyone to start.
  void Stop(std::exception_ptr error);
  void Serve(int index);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const Task* task_ = nullptr;
  std::size_t count_ = 0;
  std::atomic<std::size_t> next_ = 0;
  // The threads that take part in this list, the first ones, and how many of them have yet to finish.
  int helpers_ = 0;
  int busy_ = 0;
  std::uint64_t round_ = 0;
  std::exception_ptr error_;
  bool stopping_ = false;
  // Last, so that they are joined before what they use goes.
  std::vector<std::jthread> threads_;
};

// The running engine's pool, which goes with the run; none outside one.
WorkerPool* RunningWorkers();

}  // namespace fm
