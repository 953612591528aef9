// Pseudo-random numbers. The engine's shared source is Engine::Get().SharedRandom().
#pragma once

#include <cstdint>
#include <string>

namespace fm {

// SplitMix64. It mixes every bit of the seed into the first draw, so neighbouring seeds give unrelated numbers.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next();
  // min <= n < max; min when the range is empty.
  int Int(int min, int max);
  // Both ends are included.
  float Float(float min, float max);
  // 32 lower-case hexadecimal digits.
  std::string Guid();

 private:
  std::uint64_t state_;
};

}  // namespace fm
