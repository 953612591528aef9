// Values that change over time:
//
//   Tweens::Scale(node, {1, 1}, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Opened(); });
//
// A tween starts with the next frame, from whatever the value is then. It goes on while its node is hidden, and ends,
// without completing, when the node is destroyed.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Handle.h"

namespace fm {

class Graphic;
class Node;

enum class Ease { Linear, OutQuad, InOutSine, InCubic, OutCubic, InBack, OutBack };

float ApplyEase(Ease ease, float t);

namespace detail {
struct TweenState;
}

// Refers to a running tween. Dropping it does not stop the tween; once that has ended, every operation does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}

  // OutQuad unless set.
  Tween SetEase(Ease ease);
  Tween SetDelay(float seconds);
  Tween OnComplete(Action callback);

  bool IsActive() const;
  // Leaves the value where it is, and does not complete.
  void Kill();

 private:
  friend class TweenRunner;

  std::weak_ptr<detail::TweenState> state_;
};

namespace Tweens {

Tween MoveLocal(Node& node, Vec2 to, float seconds);
Tween MoveLocalX(Node& node, float to, float seconds);
Tween MoveLocalY(Node& node, float to, float seconds);
Tween MoveAnchoredY(Node& node, float to, float seconds);
// Moves evenly to `to` in `jumps` arcs, each `power` units high.
Tween JumpLocal(Node& node, Vec2 to, float power, int jumps, float seconds);
Tween Scale(Node& node, Vec2 to, float seconds);
Tween ScaleY(Node& node, float to, float seconds);
// The alpha of one image or label.
Tween Fade(Graphic& graphic, float alpha, float seconds);
// Only waits.
Tween Delay(Node& owner, float seconds);
// Takes over tweens that were just made, and plays them one after another.
Tween Sequence(Node& owner, const std::vector<Tween>& steps);

}  // namespace Tweens

}  // namespace fm
