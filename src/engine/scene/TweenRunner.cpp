/*
 * Advances tweens by the frame's time and drops those that ended or lost their owner. The runner
 * holds the states, while a Tween only points to one weakly, so its calls lapse once the state is
 * gone. A sequence is itself a state, which owns its steps and advances them in turn.
 */
#include "engine/scene/TweenRunner.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace fm {

struct detail::TweenState {
  Handle<Node> owner;
  float duration = 0;
  std::function<TweenRunner::Apply()> begin;
  TweenRunner::Apply apply;
  // A sequence has steps in place of a duration of its own.
  std::vector<std::shared_ptr<TweenState>> steps;
  Ease ease = Ease::OutQuad;
  float delay = 0;
  float elapsed = 0;
  Action onComplete;
  bool inSequence = false;
  bool started = false;
  bool ended = false;

  bool IsActive() const { return !ended && owner; }

  // Answers what is left of `seconds`, for the next step of a sequence.
  float Advance(float seconds) {
    const float waited = std::min(delay, seconds);
    delay -= waited;
    seconds -= waited;
    if (delay > 0) return 0;
    // Begins only after the delay, so the starting value is read when movement really starts; in a
    // sequence that is after the earlier steps.
    if (!std::exchange(started, true) && begin) apply = begin();

    // Time left over passes on: with steps of 0.1 and 0.3 seconds, a frame of 0.25 ends the first
    // and puts 0.15 into the second. A killed step is skipped.
    for (const auto& step : steps) {
      if (ended) return 0;
      if (step->IsActive()) seconds = step->Advance(seconds);
      if (step->IsActive()) return 0;
    }
    elapsed += seconds;
    constexpr float kTolerance = 1e-5f;
    // A duration of 0 finishes here at once, so the division below is never by zero.
    const bool finished = elapsed >= duration - kTolerance;
    if (apply) apply(finished ? 1 : ApplyEase(ease, elapsed / duration));
    if (!finished || ended) return 0;
    // Set before the callback, so that calling OnComplete on this tween from inside it cannot
    // replace the function being run.
    ended = true;
    if (onComplete) onComplete();
    return std::max(0.0f, elapsed - duration);
  }
};

Tween Tween::SetEase(Ease ease) {
  if (const auto state = state_.lock()) state->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) {
  if (const auto state = state_.lock()) state->delay = std::max(0.0f, seconds);
  return *this;
}

Tween Tween::OnComplete(Action callback) {
  if (IsActive()) state_.lock()->onComplete = std::move(callback);
  return *this;
}

bool Tween::IsActive() const {
  const auto state = state_.lock();
  return state && state->IsActive();
}

void Tween::Kill() {
  if (const auto state = state_.lock()) state->ended = true;
}

Tween TweenRunner::Add(Node& owner, float seconds, std::function<Apply()> begin) {
  running_.push_back(std::make_shared<detail::TweenState>(detail::TweenState{owner, seconds, std::move(begin)}));
  return Tween(running_.back());
}

Tween TweenRunner::AddSequence(Node& owner, const std::vector<Tween>& steps) {
  Tween sequence = Add(owner, 0, {});
  for (const Tween& step : steps) {
    if (const auto state = step.state_.lock()) {
      // Step passes over marked tweens and then drops them from running_, leaving the sequence as
      // their owner.
      state->inSequence = true;
      running_.back()->steps.push_back(state);
    }
  }
  return sequence;
}

void TweenRunner::Step(float seconds) {
  // By index, since a callback may add tweens. Those start with the next frame.
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    detail::TweenState& tween = *running_[i];
    if (tween.IsActive() && !tween.inSequence) tween.Advance(seconds);
  }
  std::erase_if(running_, [](const auto& tween) { return !tween->IsActive() || tween->inSequence; });
}

}  // namespace fm
