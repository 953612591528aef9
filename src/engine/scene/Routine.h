// Routines: coroutines that the engine steps between frames.
//
//   Routine Blink(Handle<Node> node) {
//     node->SetActive(false);
//     co_await WaitSeconds{0.5f};
//     node->SetActive(true);
//   }
//
// Start one with Component::StartRoutine; it may co_await another routine. Take arguments by value, and never write
// one as a capturing lambda: the captures die at the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace fm {

struct NextFrame {};
struct EndOfFrame {};
// Game time: it stands still while the application is paused.
struct WaitSeconds {
  float seconds = 0;
};

namespace detail {
struct RoutineState;
}

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  // Hands control from a finished routine back to the one that awaited it.
  struct Return {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
    void await_resume() const noexcept {}
  };

  struct Call {
    Coroutine callee;
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Coroutine caller) const noexcept;
    void await_resume() const;
  };

  struct promise_type {
    detail::RoutineState* state = nullptr;
    Coroutine caller;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(WaitSeconds wait);
    Call await_transform(const Routine& callee) { return {callee.coroutine_}; }
  };

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

 private:
  friend class RoutineRunner;
  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}

  bool IsRunning() const;
  // Does nothing once the routine has ended. A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  std::weak_ptr<detail::RoutineState> state_;
};

}  // namespace fm
