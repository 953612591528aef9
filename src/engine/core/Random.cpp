/*
 * Steps a 64-bit counter, scrambles a copy of it for each draw, and shapes the draws into ranges
 * and text.
 */
#include "engine/core/Random.h"

namespace fm {

std::uint64_t RandomSource::Next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int RandomSource::Int(int min, int max) {
  if (max <= min) return min;
  // Subtracted in 64 bits, since the width from a negative min to a large max can overflow an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomSource::Float(float min, float max) {
  constexpr std::uint64_t kSteps = (1 << 24) - 1;
  // Dividing by the largest masked value lets the fraction reach 1, and so max.
  const double fraction = static_cast<double>(Next() & kSteps) / kSteps;
  return static_cast<float>(min + (double{max} - min) * fraction);
}

std::string RandomSource::Guid() {
  std::string digits(32, '0');
  for (char& digit : digits) digit = "0123456789abcdef"[Next() >> 60];
  return digits;
}

}  // namespace fm
