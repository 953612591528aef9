// Caps for amounts that overflow, comparisons of reals, and the game's dice.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Base.h"
#include "engine/core/Random.h"

namespace fm::RandomUtility {

inline constexpr const char* TABLE_NAME = "RandomUtility";
// Stands in for a price, rate or revenue that is TooHigh.
inline constexpr double MAX_ALLOWED_INC = std::numeric_limits<double>::max() / 101;
// Stands in for a sum that is TooHigh.
inline constexpr double MAX_ALLOWED_NUM = std::numeric_limits<double>::max() - 2 * MAX_ALLOWED_INC;

// Not a number, infinite, or negative.
constexpr bool TooHigh(double num) {
  return !(num >= 0 && num <= std::numeric_limits<double>::max());
}

constexpr double Limit(double num) {
  return TooHigh(num) ? MAX_ALLOWED_INC : num;
}

// A negative sum becomes the cap too, so whoever spends checks the balance first.
constexpr void Increment(double& val, double delta) {
  val = TooHigh(val + delta) ? MAX_ALLOWED_NUM : val + delta;
}

// Practically exact: 1e-300 is not zero.
bool IsZero(double f);
bool IsZero(float f);
bool NotZero(double f);
bool NotZero(float f);

// Within 1e-8.
bool DoubleEqual(double val1, double val2);
bool FloatEqual(float val1, float val2);
bool IsOne(float val);

// start <= n < end; start when the range is empty.
int Int(int start, int end);
// Both ends are included.
float Float(float start, float end);
bool Bool(float chance);
// minPower plus a multiple of tick, up to and including maxPower.
double FloatTick(double minPower, double maxPower, double tick);
// Unlike FloatTick, this never reaches max.
int IntTick(float min, float max, double tick);
// Two values are a range; three are a range and its step if the last is below the second; others are a list.
double FloatFromArray(const std::vector<float>& rewardValues);
// Up to 32 hexadecimal digits.
std::string String(int i);

template <class T>
T OneOf(const std::vector<T>& list) {
  if (list.empty()) Panic("RandomUtility::OneOf needs a list that is not empty");
  return list[static_cast<std::size_t>(Int(0, static_cast<int>(list.size())))];
}

// The weighted draw and the shuffles start afresh from this, so they repeat themselves within one second.
RandomSource SeededByTheSecond();

// The last index when all weights are 0, and 0 when there are none.
int GachaGetIndexFromProbabilityArray(const std::vector<int>& probabilityArray);

// In place, and only from startingIndex on.
template <class T>
std::vector<T>& ShuffleArray(std::vector<T>& arr, int startingIndex) {
  RandomSource random = SeededByTheSecond();
  const int length = static_cast<int>(arr.size());
  for (int i = startingIndex < 0 ? 0 : startingIndex; i < length - 1; ++i) {
    const int j = random.Int(i, length);
    if (j != i) std::swap(arr[static_cast<std::size_t>(i)], arr[static_cast<std::size_t>(j)]);
  }
  return arr;
}

template <class T>
std::vector<T>& ShuffleList(std::vector<T>& arr, int startingIndex) {
  return ShuffleArray(arr, startingIndex);
}

void LogRefStacktrace(std::string_view fun, std::string_view msg);
void LogRefCritical(std::string_view fun, std::string_view msg);

}  // namespace fm::RandomUtility
