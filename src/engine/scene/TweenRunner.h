// Keeps the running tweens, and advances them once a frame.
#pragma once

#include "engine/scene/Tween.h"

namespace fm {

class TweenRunner {
 public:
  using Apply = std::function<void(float)>;

  // `begin` runs when the tween starts. It notes the starting value, and answers what applies the eased progress.
  Tween Add(Node& owner, float seconds, std::function<Apply()> begin);
  Tween AddSequence(Node& owner, const std::vector<Tween>& steps);
  void Step(float seconds);
  void Clear() { running_.clear(); }

 private:
  std::vector<std::shared_ptr<detail::TweenState>> running_;
};

}  // namespace fm
