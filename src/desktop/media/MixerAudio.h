// Sound on SDL2_mixer. The device is opened by the first sound; an Ogg file is streamed, one at a time, and any other
// is decoded when it first plays.
#pragma once

#include "engine/platform/AudioDevice.h"

namespace fm {

// When not `audible`, and when there is no device, nothing is heard: a loop then plays until it is stopped, and any
// other clip ends at once.
std::unique_ptr<AudioDevice> CreateMixerAudio(bool audible);

}  // namespace fm
