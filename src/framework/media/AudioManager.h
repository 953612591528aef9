// Music and sound effects by name, and the player's two stored switches.
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "engine/json/Record.h"
#include "engine/media/AudioSource.h"

namespace fm {

NAMED_ENUM(AudioType, BGM, SFX);

struct AudioSetting {
  bool BGMEnabled = true;
  bool SFXEnabled = true;
  RECORD_FIELDS(BGMEnabled, SFXEnabled)
};

class AudioManager {
 public:
  static constexpr const char* audioSettingKey = "audioSettingKey";

  // The sources go on the host's node, and the fades run on it.
  void Init(Component& inHost);

  // `path` is below "Audio/". A missing track is not registered; a missing effect is, and plays as silence.
  void LoadAudio(const std::string& name, std::string_view path, AudioType type);
  static std::shared_ptr<AudioClip> GetAudioClip(std::string_view path);
  // Adds a source.
  AudioSource& GetAudioSource(AudioType type);
  void UnloadAll();

  // A fade is ten steps of `fadeDuration` seconds each. These three answer false for an unknown name.
  bool PlayBGM(std::string_view name, float fadeDuration);
  bool PlaySFX(std::string_view name);
  bool StopSFX(std::string_view name);

  void PauseBGM();
  void ResumeBGM();
  void StopBGM();
  void EnableAudio(bool on) { on ? ResumeBGM() : PauseBGM(); }
  void OnApplicationPause(bool paused) { EnableAudio(!paused); }
  void OnApplicationFocus(bool focused) { EnableAudio(focused); }

  bool IsAudioEnabled(AudioType type) const;
  void SetAudio(bool on, AudioType type);
  void ToggleBGM() { SetAudio(!setting.BGMEnabled, AudioType::BGM); }
  void ToggleSFX() { SetAudio(!setting.SFXEnabled, AudioType::SFX); }
  void SaveSetting();

  // Silences music and effects, as during an advert. It is never stored, and leaves the player's switches alone.
  void SetTemporaryMute(bool muted);
  bool IsTemporarilyMuted() const { return temporaryMute_; }

  bool fadeinRunning = false;
  bool fadeoutRunning = false;

 private:
  void PlayNewBgm(Handle<AudioSource> source, float duration);
  Routine FadeInBGM(float duration);
  Routine FadeOutBGM(Handle<AudioSource> source, float duration);
  void StopFade();
  bool IsMuted(AudioType type) const { return temporaryMute_ || !IsAudioEnabled(type); }
  void ApplyMutes();

  Handle<Component> host;
  Handle<AudioSource> currentBGM;
  std::string currentBGMName;
  AudioSetting setting;
  std::vector<Handle<AudioSource>> sfxList;
  OrderedMap<std::string, std::shared_ptr<AudioClip>> sfxCache;
  OrderedMap<std::string, Handle<AudioSource>> bgmList;
  RoutineHandle routine;
  bool temporaryMute_ = false;
};

}  // namespace fm
