/*
 * Draws random values and compares reals. Most draws use the engine's shared generator through Int
 * and Float, while the weighted draw builds a new one from the current second. Ranges with steps
 * are drawn as a whole number of steps, which is then scaled, so the exclusive upper end of Int
 * decides whether the maximum can come up.
 */
#include "model/util/RandomUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Numeric.h"
#include "framework/KEP.h"
#include "model/text/TextUtility.h"
#include "model/util/TimeUtility.h"

namespace fm::RandomUtility {

namespace {

constexpr float kTolerance = 1e-8f;

double SteppedValue(float min, float max, float step) {
  if (step == 0) return min;
  // The extra 1 makes the maximum reachable, as Int excludes its end: 10 to 20 by 5 gives a count
  // of 3, steps 0 to 2, and so 10, 15 or 20.
  const int count = SaturatingCast<int>((max - min) / step + 1);
  return static_cast<double>(min) + static_cast<double>(step) * Int(0, count);
}

}  // namespace

bool IsZero(double f) {
  return std::abs(f) <= std::numeric_limits<double>::denorm_min();
}

bool IsZero(float f) {
  return std::abs(f) <= std::numeric_limits<float>::denorm_min();
}

bool NotZero(double f) {
  // Not a strict negation of IsZero: for NaN both comparisons are false.
  return std::abs(f) >= std::numeric_limits<double>::denorm_min();
}

bool NotZero(float f) {
  return std::abs(f) >= std::numeric_limits<float>::denorm_min();
}

bool DoubleEqual(double val1, double val2) {
  // The tolerance is absolute, so large values must match exactly. Two equal infinities do not
  // pass, because their difference is NaN.
  return std::abs(val1 - val2) < static_cast<double>(kTolerance);
}

bool FloatEqual(float val1, float val2) {
  return std::abs(val1 - val2) < kTolerance;
}

bool IsOne(float val) {
  // Floats next to 1 are at least about 6e-8 away, more than the tolerance, so only 1 itself
  // passes.
  return FloatEqual(1, val);
}

int Int(int start, int end) {
  return Engine::Get().SharedRandom().Int(start, end);
}

float Float(float start, float end) {
  return Engine::Get().SharedRandom().Float(start, end);
}

bool Bool(float chance) {
  return Float(0, 1) < chance;
}

double FloatTick(double minPower, double maxPower, double tick) {
  if (tick == 0) return minPower;
  return Int(0, SaturatingCast<int>((maxPower - minPower) / tick + 1)) * tick + minPower;
}

int IntTick(float min, float max, double tick) {
  const auto step = static_cast<float>(tick);
  if (step == 0) return SaturatingCast<int>(min);
  // Draws multiples of the tick itself, not steps counted from min: 10 to 30 by 10 draws 1 or 2
  // and gives 10 or 20.
  return SaturatingCast<int>(Int(SaturatingCast<int>(min / step), SaturatingCast<int>(max / step)) * tick);
}

double FloatFromArray(const std::vector<float>& rewardValues) {
  const std::vector<float>& v = rewardValues;
  if (v.empty()) return 0;
  // A pair that starts with 0 ends here, before the next line divides by its first value.
  if (v.size() == 1 || (v.size() == 2 && v[0] == 0)) return v[0];
  // The step is the smallest of ratio, lower value and distance: {10, 50} has 5, 10 and 40, so it
  // gives 10, 15 and so on up to 50.
  if (v.size() == 2) return SteppedValue(v[0], v[1], std::min({v[1] / v[0], v[0], std::abs(v[1] - v[0])}));
  // {5, 20, 5} is a range by 5, while {5, 20, 30} falls through to a pick from the list.
  if (v.size() == 3 && v[1] > v[2]) return SteppedValue(v[0], v[1], v[2]);
  return OneOf(v);
}

std::string String(int i) {
  // Clamps first, since a negative count would turn into a huge unsigned one.
  return Engine::Get().SharedRandom().Guid().substr(0, static_cast<std::size_t>(std::max(i, 0)));
}

RandomSource SeededByTheSecond() {
  return RandomSource(static_cast<std::uint32_t>(TimeUtility::GetEpochFromCurrentDateTime()));
}

int GachaGetIndexFromProbabilityArray(const std::vector<int>& probabilityArray) {
  int sum = 0;
  for (const int weight : probabilityArray) sum = SaturatingAdd(sum, weight);
  const int drawn = SeededByTheSecond().Int(1, SaturatingAdd(sum, 1));

  std::size_t index = 0;
  // Takes weights off the draw until nothing is left. With {10, 30, 60} a draw of 35 leaves 25,
  // then -5, and picks index 1. A weight of 0 is passed over unless it is last. Stopping before
  // the last entry keeps the index in range and gives that entry whatever remains.
  for (std::int64_t left = drawn; index + 1 < probabilityArray.size(); ++index) {
    left -= probabilityArray[index];
    if (left <= 0) break;
  }
  if constexpr (kDebugBuild) {
    LogRefStacktrace("GachaGetIndexFromProbabilityArray",
                     Format("Pool: {0}\nTotalProbability: {1}, RandomValue: {2}, ResultIndex: {3}",
                            TextUtility::PrintArrayWithIndex(probabilityArray), sum, drawn, index));
  }
  return static_cast<int>(index);
}

void LogRefStacktrace(std::string_view fun, std::string_view msg) {
  KEP::RefStacktrace(TABLE_NAME, fun, msg);
}

void LogRefCritical(std::string_view fun, std::string_view msg) {
  KEP::RefCritical(TABLE_NAME, fun, msg);
}

}  // namespace fm::RandomUtility
