// Sound output. Clips and voices must not outlive the device.
#pragma once

#include <memory>
#include <string>

namespace fm {

class AudioClip {
 public:
  virtual ~AudioClip() = default;
};

// Plays one clip at a time, and falls silent when destroyed.
class AudioVoice {
 public:
  virtual ~AudioVoice() = default;

  virtual void Play(std::shared_ptr<AudioClip> clip, bool loop) = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual void Stop() = 0;
  // False while paused, and once the clip has ended.
  virtual bool IsPlaying() const = 0;
  // From 0 to 1; it holds for later clips too.
  virtual void SetVolume(float volume) = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // None when the file cannot be read.
  virtual std::shared_ptr<AudioClip> Load(const std::string& file) = 0;
  virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;
};

}  // namespace fm
