/*
 * Turns time into a phase from 0 to 1 and that into a beat, which is 0 at both ends and 1 halfway,
 * so the wrap causes no jump.
 */
#include "presentation/frame/Pulse.h"

#include <cmath>
#include <numbers>

namespace fm {

void Pulse::OnFrame(float seconds) {
  phase_ = std::fmod(phase_ + seconds / period, 1.0f);
  const float beat = (1 - std::cos(2 * std::numbers::pi_v<float> * phase_)) / 2;
  GetNode().SetLocalScale({1 + swell * beat, 1 + swell * beat});
  GetNode().opacity = 1 - fade * beat;
}

}  // namespace fm
