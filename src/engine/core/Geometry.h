// Points, rectangles, 2D transforms and colours. y points up.
#pragma once

#include <cmath>
#include <optional>
#include <string_view>

namespace fm {

struct Vec2 {
  float x = 0;
  float y = 0;

  static constexpr Vec2 FromInts(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
  float Length() const;
};

template <class T>
constexpr T Lerp(T from, T to, float t) {
  return from + (to - from) * t;
}

struct Rect {
  Vec2 min;
  Vec2 max;

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) * 0.5f; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  constexpr bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  constexpr Rect Grown(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
  Rect Intersection(const Rect& other) const;
};

// Distances inward from the four edges of a rectangle.
struct Insets {
  float top = 0;
  float right = 0;
  float bottom = 0;
  float left = 0;

  friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then turns anticlockwise, then moves. Most nodes are not turned, and the draw walk asks for each.
  static Transform From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    return Turned(position, degrees, scale);
  }

  constexpr Vec2 Turn(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Apply(Vec2 point) const { return origin + Turn(point); }
  constexpr Transform operator*(const Transform& inner) const {
    return {Turn(inner.xAxis), Turn(inner.yAxis), Apply(inner.origin)};
  }
  // The upright rectangle round the transformed one. Here, to be inlined: the painter asks this of every quad.
  Rect Bounds(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    const Vec2 half = rect.Size() * 0.5f;
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    return {center - reach, center + reach};
  }
  // None when a scale of zero has flattened the plane.
  std::optional<Transform> Inverse() const;

 private:
  static Transform Turned(Vec2 position, float degrees, Vec2 scale);
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);

  friend constexpr bool operator==(const Color&, const Color&) = default;
  friend constexpr Color operator*(const Color& p, const Color& q) {
    return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace fm
