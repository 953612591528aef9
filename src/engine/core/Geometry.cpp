/*
 * Works out the rectangle, transform and colour operations that the header leaves out of line,
 * each from its inputs alone.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace fm {

float Vec2::Length() const {
  return std::hypot(x, y);
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 low{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
  // Keeping each upper edge at or above the lower one gives rectangles that miss each other a size
  // of zero, not a negative one: x ranges 0 to 2 and 5 to 8 give 5 to 5.
  return {low, {std::max(low.x, std::min(max.x, other.max.x)), std::max(low.y, std::min(max.y, other.max.y))}};
}

Transform Transform::Turned(Vec2 position, float degrees, Vec2 scale) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

std::optional<Transform> Transform::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // Negated so that a NaN determinant is refused too.
  if (!(std::abs(determinant) > 1e-12f)) return std::nullopt;
  Transform inverse{Vec2{yAxis.y, -xAxis.y} * (1 / determinant), Vec2{-yAxis.x, xAxis.x} * (1 / determinant), {}};
  // Turn reads only the axes, so it can be used before the origin is set.
  inverse.origin = inverse.Turn(origin) * -1;
  return inverse;
}

std::optional<Color> Color::Parse(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits gain an opaque alpha: "#ff8000" becomes 0xff8000ff.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace fm
