/*
 * Keeps volume and mute apart and gives the voice their combined result, so unmuting restores the
 * latest volume, even one set while muted.
 */
#include "engine/media/AudioSource.h"

#include <algorithm>

#include "engine/Engine.h"

namespace fm {

AudioSource::AudioSource() : voice_(Engine::Get().GetPlatform().audio->CreateVoice()) {}

void AudioSource::Play() {
  if (!clip) return Stop();
  voice_->Play(clip, loop);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  voice_->SetVolume(AudibleVolume());
}

void AudioSource::SetMuted(bool muted) {
  muted_ = muted;
  voice_->SetVolume(AudibleVolume());
}

}  // namespace fm
