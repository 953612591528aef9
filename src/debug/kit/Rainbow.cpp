#include "debug/kit/Rainbow.h"

#include <iterator>

#include "engine/core/RunLocal.h"

namespace fm::Rainbow {
namespace {

constexpr float min = 0.66f;
constexpr float max = 1;
constexpr Color rgbs[] = {{max, min, min}, {max, max, min}, {min, max, min},
                          {min, max, max}, {min, min, max}, {max, min, max}};
// Colours between two keys.
constexpr unsigned gradation = 10;

struct Cycle {
  unsigned counter = 0;
};

}  // namespace

// Each block starts on the next key and fades back toward its own.
Color NextColor() {
  const unsigned counter = RunLocal<Cycle>().counter++;
  const unsigned block = counter / gradation;
  const Color from = rgbs[(block + 1) % std::size(rgbs)];
  const Color to = rgbs[block % std::size(rgbs)];
  const float t = static_cast<float>(counter % gradation) / gradation;
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), 1};
}

}  // namespace fm::Rainbow
