/*
 * Drives coroutines through a chain of nested routines that share one state. Each co_await on a
 * wait records the waiting coroutine, its phase and the earliest frame and time to resume. Start
 * runs a routine up to its first wait, and Step later resumes those that are due. Awaiting another
 * routine passes control straight into it, and its end passes control back to the caller.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace fm {

// Owns the outermost routine, whose frame in turn holds the routines it awaits. Each promise in
// the chain points here, so the state has to outlive them all.
struct detail::RoutineState {
  Routine outermost;
  Handle<Node> owner;
  // The innermost routine, which is the one that waits.
  Routine::Coroutine waiting;
  RoutineRunner::Phase phase = RoutineRunner::Phase::Frame;
  std::int64_t notBeforeFrame = 0;
  double notBeforeTime = 0;
  bool ended = false;

  bool IsRunning() const { return !ended && owner; }
};

namespace {

std::suspend_always Wait(Routine::promise_type& promise, RoutineRunner::Phase phase, int frames, float seconds) {
  // Frame times are single precision, so their sum falls a hair short of a wait that it should just meet.
  constexpr double kTolerance = 1e-5;
  detail::RoutineState& state = *promise.state;
  state.waiting = Routine::Coroutine::from_promise(promise);
  state.phase = phase;
  // At frame 10, NextFrame gives 11, while EndOfFrame gives 10 and so can still resume in the same
  // frame. A wait of zero seconds also lasts until the next frame.
  state.notBeforeFrame = Engine::Get().FrameCount() + frames;
  state.notBeforeTime = Engine::Get().Time() + seconds - kTolerance;
  return {};
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  return Wait(*this, RoutineRunner::Phase::Frame, 1, 0);
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
  return Wait(*this, RoutineRunner::Phase::EndOfFrame, 0, 0);
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds wait) {
  return Wait(*this, RoutineRunner::Phase::Frame, 1, wait.seconds);
}

std::coroutine_handle<> Routine::Return::await_suspend(Coroutine finished) const noexcept {
  if (const Coroutine caller = finished.promise().caller) return caller;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Call::await_suspend(Coroutine caller) const noexcept {
  callee.promise().caller = caller;
  // The callee must have the state before it runs, as its first wait writes there.
  callee.promise().state = caller.promise().state;
  return callee;
}

void Routine::Call::await_resume() const {
  if (callee.promise().error) std::rethrow_exception(callee.promise().error);
}

bool RoutineHandle::IsRunning() const {
  const auto state = state_.lock();
  return state && state->IsRunning();
}

void RoutineHandle::Stop() {
  if (const auto state = state_.lock()) state->ended = true;
}

RoutineHandle RoutineRunner::Start(Node& owner, Routine routine) {
  const Routine::Coroutine coroutine = routine.coroutine_;
  // The handle was copied out above because this move empties `routine`.
  const auto state = std::make_shared<detail::RoutineState>(detail::RoutineState{std::move(routine), owner, coroutine});
  coroutine.promise().state = state.get();
  Resume(*state);
  if (state->IsRunning()) running_.push_back(state);
  return RoutineHandle(state);
}

void RoutineRunner::Resume(detail::RoutineState& state) {
  state.waiting.resume();
  const Routine::Coroutine outermost = state.outermost.coroutine_;
  if (!outermost.done()) return;
  state.ended = true;
  // An error in a nested routine climbs through each caller's await_resume, and leaves here only
  // if none of them catches it.
  if (outermost.promise().error) std::rethrow_exception(outermost.promise().error);
}

void RoutineRunner::Step(Phase phase) {
  const Engine& engine = Engine::Get();
  // By index, since a routine may start others.
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    // The reference survives growth of `running_`, since the vector holds only pointers to the
    // states. Routines started during the loop lie beyond `count` and wait for a later Step.
    detail::RoutineState& state = *running_[i];
    const bool due = engine.FrameCount() >= state.notBeforeFrame && engine.Time() >= state.notBeforeTime;
    if (state.IsRunning() && state.phase == phase && due) Resume(state);
  }
  std::erase_if(running_, [](const auto& state) { return !state->IsRunning(); });
}

void RoutineRunner::Clear() {
  running_.clear();
}

}  // namespace fm
