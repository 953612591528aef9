/*
 * Advances the tile offset each frame and wraps it at one tile's width, so that 47 plus 2 becomes
 * 1.
 */
#include "presentation/frame/MovingStripes.h"

#include <cmath>

#include "engine/ui/Image.h"

namespace fm {

void MovingStripes::OnFrame(float seconds) {
  float& offset = GetNode().GetComponent<Image>()->tileOffset;
  offset = std::fmod(offset + speed * seconds, tileWidth);
}

}  // namespace fm
