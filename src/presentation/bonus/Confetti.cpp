/*
 * Makes a fixed set of flakes once, then moves the same ones on every frame, wrapping each from
 * the bottom to the top.
 */
#include "presentation/bonus/Confetti.h"

#include <cmath>

#include "engine/core/Random.h"

namespace fm {

namespace {

constexpr float kSwayUnits = 22;
constexpr float kSwayRadiansPerFall = 18;

}  // namespace

void Confetti::OnAwake() {
  // A source of its own, so that a decoration takes nothing from the game's draws.
  RandomSource random(1);
  for (int i = 0; i < count; ++i) {
    const Image& shape = *shapes[static_cast<std::size_t>(i) % shapes.size()];
    Node& node = GetNode().CreateChild("flake");
    node.SetSizeDelta(shape.GetNode().Size());
    node.AddComponent<Image>().SetSprite(shape.GetSprite());

    // Centres each flake in its own column: with 24 flakes the first stands at 0.5/24, about 0.02
    // of the width.
    const float column = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    flakes_.push_back({node, {column, random.Float(0, 1)}, random.Float(0.09f, 0.18f), random.Float(-1400, 1400)});
  }
}

void Confetti::OnFrame(float seconds) {
  const Vec2 size = GetNode().Size();
  for (Flake& flake : flakes_) {
    // The remainder brings a flake back to the top: 1.03 becomes 0.03.
    flake.place.y = std::fmod(flake.place.y + flake.fallPerSecond * seconds, 1.0f);
    // The spin doubles as a phase, so that flakes sway out of step.
    const float sway = kSwayUnits * std::sin(flake.place.y * kSwayRadiansPerFall + flake.spin);
    flake.node->SetAnchoredPosition({(flake.place.x - 0.5f) * size.x + sway, (0.5f - flake.place.y) * size.y});
    flake.node->SetRotation(flake.place.y * flake.spin);
  }
}

}  // namespace fm
