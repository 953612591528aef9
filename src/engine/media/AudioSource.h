// Plays one clip at a time.
#pragma once

#include "engine/platform/AudioDevice.h"
#include "engine/scene/Component.h"

namespace fm {

class AudioSource final : public Component {
 public:
  AudioSource();

  // From the start of `clip`. Without a clip it stays silent.
  void Play();
  void Pause() { voice_->SetPaused(true); }
  void UnPause() { voice_->SetPaused(false); }
  void Stop() { voice_->Stop(); }
  bool IsPlaying() const { return voice_->IsPlaying(); }

  float Volume() const { return volume_; }
  // Keeps it between 0 and 1.
  void SetVolume(float volume);
  bool IsMuted() const { return muted_; }
  void SetMuted(bool muted);
  float AudibleVolume() const { return muted_ ? 0 : volume_; }

  std::shared_ptr<AudioClip> clip;
  bool loop = false;

 private:
  std::unique_ptr<AudioVoice> voice_;
  float volume_ = 1;
  bool muted_ = false;
};

}  // namespace fm
