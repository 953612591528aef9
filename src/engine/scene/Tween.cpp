/*
 * Turns requests such as moving, scaling or fading a node into tweens held by the scene's runner.
 * The factories pass the runner a begin function, which reads the starting value and returns the
 * function that writes the value on later frames. Progress reaches that function already eased, so
 * a curve can be swapped without touching the factory.
 */
#include "engine/scene/Tween.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TweenRunner.h"
#include "engine/ui/Graphic.h"

namespace fm {

// Maps progress 0 to 1 onto a curve that starts at 0 and ends at 1. OutCubic and OutBack mirror
// their In forms, and the Back forms leave that range on the way: InBack at 0.5 is about -0.088,
// so OutBack there is about 1.088.
float ApplyEase(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - ApplyEase(Ease::InCubic, 1 - t);
    case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::OutBack: return 1 - ApplyEase(Ease::InBack, 1 - t);
  }
  return t;
}

namespace Tweens {
namespace {

using Getter = Vec2 (Node::*)() const;
using Setter = void (Node::*)(Vec2);

TweenRunner& Runner() {
  return Engine::Get().GetScene().RunningTweens();
}

// Unlike Lerp, this lands exactly on `to`.
template <class T>
T Blend(T from, T to, float t) {
  return t == 1 ? to : Lerp(from, to, t);
}

Tween BothAxes(Node& node, Getter get, Setter set, Vec2 to, float seconds) {
  return Runner().Add(node, seconds, [=, &node] {
    return [=, &node, from = (node.*get)()](float t) { (node.*set)(Blend(from, to, t)); };
  });
}

// Reads the vector again on each call and replaces one component, so an x tween and a y tween can
// run on the same node together. Writing back a stored vector would undo the other's work.
Tween OneAxis(Node& node, Getter get, Setter set, float Vec2::*axis, float to, float seconds) {
  return Runner().Add(node, seconds, [=, &node] {
    return [=, &node, from = (node.*get)().*axis](float t) {
      Vec2 value = (node.*get)();
      value.*axis = Blend(from, to, t);
      (node.*set)(value);
    };
  });
}

}  // namespace

Tween MoveLocal(Node& node, Vec2 to, float seconds) {
  return BothAxes(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween MoveLocalX(Node& node, float to, float seconds) {
  return OneAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec2::x, to, seconds);
}

Tween MoveLocalY(Node& node, float to, float seconds) {
  return OneAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec2::y, to, seconds);
}

Tween MoveAnchoredY(Node& node, float to, float seconds) {
  return OneAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::y, to, seconds);
}

Tween JumpLocal(Node& node, Vec2 to, float power, int jumps, float seconds) {
  const auto begin = [=, &node] {
    return [=, &node, from = node.LocalPosition()](float t) {
      // With 2 jumps, t = 0.25 gives arc 0.5 and a height of exactly `power`. A whole number of
      // jumps has arc 0 at t = 1, so the node lands on `to`.
      const float arc = std::fmod(t * static_cast<float>(jumps), 1.0f);
      node.SetLocalPosition(Blend(from, to, t) + Vec2{0, 4 * power * arc * (1 - arc)});
    };
  };
  return Runner().Add(node, seconds, begin).SetEase(Ease::Linear);
}

Tween Scale(Node& node, Vec2 to, float seconds) {
  return BothAxes(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween ScaleY(Node& node, float to, float seconds) {
  return OneAxis(node, &Node::LocalScale, &Node::SetLocalScale, &Vec2::y, to, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
  return Runner().Add(graphic.GetNode(), seconds, [alpha, &graphic] {
    return [alpha, &graphic, from = graphic.GetColor().a](float t) {
      // Starts from the current colour, so a tint changed during the fade survives.
      graphic.SetColor(graphic.GetColor().WithAlpha(Blend(from, alpha, t)));
    };
  });
}

Tween Delay(Node& owner, float seconds) {
  return Runner().Add(owner, seconds, {});
}

Tween Sequence(Node& owner, const std::vector<Tween>& steps) {
  return Runner().AddSequence(owner, steps);
}

}  // namespace Tweens
}  // namespace fm
