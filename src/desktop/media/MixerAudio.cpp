/*
 * Plays clips through voices that share one SDL_mixer device. Loading a clip just notes its path;
 * the first audible play opens the device, and then the file. A voice claims the single music
 * stream or one of the channels by writing itself into the mixer's owner fields. Pausing, volume
 * and stopping check that claim first, so that a voice whose place was taken cannot disturb its
 * successor. Voices hold a reference to the device's mixer, so they must be destroyed before it.
 */
#include "desktop/media/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "desktop/Owned.h"
#include "desktop/SdlSubsystem.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Numeric.h"

namespace fm {
namespace {

class Voice;

class Mixer {
 public:
  static constexpr int kChannels = 16;
  // 46 ms. The mixer's thread wakes once a buffer even in silence, which is most of what a minimised game costs.
  static constexpr int kBufferFrames = 2048;

  explicit Mixer(bool audible) : audible_(audible) {}
  ~Mixer() {
    // Members are destroyed after this body, so the mixer closes while SDL's audio subsystem is
    // still up.
    if (!open_) return;
    Mix_CloseAudio();
    Mix_Quit();
  }

  bool Open() {
    // `system_` is filled even when opening fails, so later calls return the stored result without
    // trying or logging again.
    if (!audible_ || system_) return open_;
    open_ = system_.emplace(SDL_INIT_AUDIO).Started() && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, kBufferFrames) == 0;
    if (open_) {
      Mix_AllocateChannels(kChannels);
    } else {
      WriteLog(LogLevel::Warning, std::string("Playing without sound: ") + SDL_GetError());
    }
    return open_;
  }

  // The voice that last played on each. One that has lost its place to another has ended.
  const Voice* channelOwners[kChannels] = {};
  const Voice* streamOwner = nullptr;

 private:
  bool audible_;
  std::optional<SdlSubsystem> system_;
  bool open_ = false;
};

// Music is streamed from its file as it plays, so it is handed over opened as every file is, without waiting for a
// writer and only when it is a regular file of a sound's size.
SDL_RWops* OpenSound(const std::string& file) {
  constexpr std::uint64_t kMostSoundBytes = 64 << 20;
  const Files::OpenedFile opened(file, kMostSoundBytes);
  // The duplicate gives the stream a descriptor of its own, usable after `opened` is gone. fdopen
  // leaves the descriptor open when it fails, hence the close below.
  const int descriptor = opened ? dup(opened.Descriptor()) : -1;
  FILE* const stream = descriptor >= 0 ? fdopen(descriptor, "rb") : nullptr;
  if (!stream && descriptor >= 0) close(descriptor);
  return stream ? SDL_RWFromFP(stream, SDL_TRUE) : nullptr;
}

struct Clip final : AudioClip {
  void Decode() {
    // A failed attempt leaves both empty, so the next play tries again.
    if (stream || chunk) return;
    SDL_RWops* const source = OpenSound(file);
    if (!source) return;
    if (file.ends_with(".ogg")) {
      stream.reset(Mix_LoadMUS_RW(source, 1));
    } else {
      chunk.reset(Mix_LoadWAV_RW(source, 1));
    }
  }

  std::string file;
  Owned<Mix_Music, Mix_FreeMusic> stream;
  Owned<Mix_Chunk, Mix_FreeChunk> chunk;
};

class Voice final : public AudioVoice {
 public:
  explicit Voice(Mixer& mixer) : mixer_(mixer) {}
  ~Voice() override { Stop(); }

  void Play(std::shared_ptr<AudioClip> clip, bool loop) override {
    // Playback of the old clip ends before this voice gives up its share of it.
    Stop();
    clip_ = std::static_pointer_cast<Clip>(std::move(clip));
    if (!clip_) return;
    if (!mixer_.Open()) {
      silentLoop_ = loop;
      return;
    }
    clip_->Decode();
    if (clip_->stream) StartStream(loop);
    if (clip_->chunk) StartChunk(loop);
  }

  void SetPaused(bool paused) override {
    paused_ = paused;
    if (HasStream()) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    if (HasChannel()) paused ? Mix_Pause(channel_) : Mix_Resume(channel_);
  }

  void Stop() override {
    if (HasStream()) {
      Mix_HaltMusic();
      mixer_.streamOwner = nullptr;
    }
    if (HasChannel()) {
      Mix_HaltChannel(channel_);
      mixer_.channelOwners[channel_] = nullptr;
    }
    paused_ = silentLoop_ = false;
  }

  bool IsPlaying() const override {
    // SDL_mixer counts paused sound as playing, so the pause is tested here.
    return !paused_ && (silentLoop_ || (HasStream() && Mix_PlayingMusic()) || (HasChannel() && Mix_Playing(channel_)));
  }

  void SetVolume(float volume) override {
    // 0.5 becomes 64 of 128, and 1.5 is held at 128.
    volume_ = std::clamp(SaturatingCast<int>(volume * MIX_MAX_VOLUME), 0, MIX_MAX_VOLUME);
    if (HasStream()) Mix_VolumeMusic(volume_);
    if (HasChannel()) Mix_Volume(channel_, volume_);
  }

 private:
  bool HasStream() const { return mixer_.streamOwner == this; }
  // `channel_` keeps its number after another voice has taken that channel, so the number alone
  // proves nothing.
  bool HasChannel() const { return channel_ >= 0 && mixer_.channelOwners[channel_] == this; }

  void StartStream(bool loop) {
    mixer_.streamOwner = this;
    Mix_VolumeMusic(volume_);
    // Music counts plays, so 1 means once; channels count repeats, so there 0 means once.
    Mix_PlayMusic(clip_->stream.get(), loop ? -1 : 1);
    // Pausing acts on music as a whole, so a pause left by the previous owner is lifted.
    Mix_ResumeMusic();
  }

  void StartChunk(bool loop) {
    // With every channel busy this is -1, and the clip is dropped rather than queued.
    channel_ = Mix_GroupAvailable(-1);
    if (channel_ < 0) return;
    mixer_.channelOwners[channel_] = this;
    Mix_Volume(channel_, volume_);
    Mix_PlayChannel(channel_, clip_->chunk.get(), loop ? -1 : 0);
  }

  Mixer& mixer_;
  std::shared_ptr<Clip> clip_;
  int channel_ = -1;
  int volume_ = MIX_MAX_VOLUME;
  bool paused_ = false;
  bool silentLoop_ = false;
};

class MixerAudio final : public AudioDevice {
 public:
  explicit MixerAudio(bool audible) : mixer_(audible) {}

  std::shared_ptr<AudioClip> Load(const std::string& file) override {
    if (!Files::Exists(file)) return nullptr;
    auto clip = std::make_shared<Clip>();
    clip->file = file;
    return clip;
  }

  std::unique_ptr<AudioVoice> CreateVoice() override { return std::make_unique<Voice>(mixer_); }

 private:
  Mixer mixer_;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateMixerAudio(bool audible) {
  return std::make_unique<MixerAudio>(audible);
}

}  // namespace fm
