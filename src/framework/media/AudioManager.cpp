/*
 * Keeps music tracks and sound effects under their names and plays them through sources added to
 * the host's node. Each track owns a looping source, while effects share a pool that grows on
 * demand. Changing tracks runs as a routine that fades the old one out and then starts the new
 * one, with one routine handle for both fades. Init must come first, because sources and fades
 * need the host.
 */
#include "framework/media/AudioManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "framework/KEP.h"
#include "framework/save/SaveDataManager.h"

namespace fm {

namespace {

// With a fadeDuration of 0.2, one fade lasts about two seconds and a change of track, out and then
// in, about four.
constexpr float kFadeStep = 0.1f;

}  // namespace

// Sources of an earlier host are stopped before the host is replaced. Without a stored setting,
// both switches start on.
void AudioManager::Init(Component& inHost) {
  UnloadAll();
  host = inHost;
  setting = KEP::Save()->GetData<AudioSetting>(audioSettingKey).value_or(AudioSetting());
}

// A name that is already registered keeps its first clip, and the new path is ignored.
void AudioManager::LoadAudio(const std::string& name, std::string_view path, AudioType type) {
  if (type == AudioType::SFX && !sfxCache.Contains(name)) {
    sfxCache[name] = GetAudioClip(path);
  } else if (type == AudioType::BGM && !bgmList.Contains(name)) {
    std::shared_ptr<AudioClip> clip = GetAudioClip(path);
    // Checked before GetAudioSource, which would already have added a component to the host.
    if (!clip) return;
    AudioSource& source = GetAudioSource(type);
    source.clip = std::move(clip);
    bgmList[name] = source;
  }
}

std::shared_ptr<AudioClip> AudioManager::GetAudioClip(std::string_view path) {
  return Engine::Get().GetResources().Load<AudioClip>("Audio/" + std::string(path));
}

AudioSource& AudioManager::GetAudioSource(AudioType type) {
  AudioSource& source = host->GetNode().AddComponent<AudioSource>();
  source.loop = type == AudioType::BGM;
  source.SetMuted(IsMuted(type));
  return source;
}

void AudioManager::UnloadAll() {
  // The fade goes first, since it works on currentBGM and would start the next track when done.
  StopFade();
  for (const auto& [name, source] : bgmList) source->Stop();
  for (AudioSource* source : sfxList) source->Stop();
  bgmList.clear();
  sfxList.clear();
  sfxCache.clear();
  // Or else the same track, once loaded again, would count as playing already.
  currentBGM = nullptr;
}

bool AudioManager::PlayBGM(std::string_view name, float fadeDuration) {
  const Handle<AudioSource>* track = bgmList.Find(name);
  if (!track) return false;

  if (!currentBGM) {
    PlayNewBgm(*track, fadeDuration);
  } else if (currentBGMName != name) {
    StopFade();
    routine = host->StartRoutine(FadeOutBGM(*track, fadeDuration));
  }
  // Set while the old track may still be fading out, so asking again for the incoming track does
  // not restart the fade.
  currentBGMName = name;
  return true;
}

void AudioManager::PlayNewBgm(Handle<AudioSource> source, float duration) {
  currentBGM = source;
  currentBGM->Play();
  // Stops the previous fade before the handle is reused; afterwards it would stop the new one.
  StopFade();
  routine = host->StartRoutine(FadeInBGM(duration));
}

Routine AudioManager::FadeInBGM(float duration) {
  fadeinRunning = true;
  currentBGM->SetVolume(0);
  while (currentBGM->Volume() < 1) {
    currentBGM->SetVolume(currentBGM->Volume() + kFadeStep);
    co_await WaitSeconds{duration};
  }
  fadeinRunning = false;
}

Routine AudioManager::FadeOutBGM(Handle<AudioSource> source, float duration) {
  fadeoutRunning = true;
  // Starts from full volume even if a fade-in was cut short, so the fade-out always has its ten
  // steps.
  currentBGM->SetVolume(1);
  while (currentBGM->Volume() > 0) {
    currentBGM->SetVolume(currentBGM->Volume() - kFadeStep);
    co_await WaitSeconds{duration};
  }
  currentBGM->Stop();
  // Must stay the last step: PlayNewBgm calls StopFade, which acts on this very routine and also
  // clears fadeoutRunning.
  PlayNewBgm(source, duration);
}

void AudioManager::StopFade() {
  routine.Stop();
  fadeinRunning = false;
  fadeoutRunning = false;
}

void AudioManager::PauseBGM() {
  if (currentBGM) currentBGM->Pause();
}

void AudioManager::ResumeBGM() {
  if (currentBGM) currentBGM->UnPause();
}

void AudioManager::StopBGM() {
  if (currentBGM) currentBGM->Stop();
}

bool AudioManager::PlaySFX(std::string_view name) {
  const std::shared_ptr<AudioClip>* clip = sfxCache.Find(name);
  if (!clip) return false;

  // The first silent source is reused, so the pool is only as large as the most effects that ever
  // overlapped.
  const auto idle = std::ranges::find_if(sfxList, [](AudioSource* source) { return !source->IsPlaying(); });
  AudioSource& source = idle != sfxList.end() ? **idle : *sfxList.emplace_back(GetAudioSource(AudioType::SFX));
  source.clip = *clip;
  source.Play();
  return true;
}

// Stops every source playing the clip. True means that the name is known, not that anything was
// playing.
bool AudioManager::StopSFX(std::string_view name) {
  const std::shared_ptr<AudioClip>* clip = sfxCache.Find(name);
  if (!clip) return false;

  for (AudioSource* source : sfxList) {
    if (source->clip == *clip) source->Stop();
  }
  return true;
}

bool AudioManager::IsAudioEnabled(AudioType type) const {
  return (type == AudioType::BGM && setting.BGMEnabled) || (type == AudioType::SFX && setting.SFXEnabled);
}

void AudioManager::SetAudio(bool on, AudioType type) {
  if (type == AudioType::BGM) setting.BGMEnabled = on;
  if (type == AudioType::SFX) setting.SFXEnabled = on;
  ApplyMutes();
  SaveSetting();
}

void AudioManager::SaveSetting() {
  KEP::Save()->SetData(audioSettingKey, setting);
}

void AudioManager::SetTemporaryMute(bool muted) {
  temporaryMute_ = muted;
  ApplyMutes();
}

// Works out each mute afresh from the temporary mute and the stored switch, so ending an advert's
// mute leaves music silent if the player has switched it off.
void AudioManager::ApplyMutes() {
  for (const auto& [name, source] : bgmList) source->SetMuted(IsMuted(AudioType::BGM));
  for (AudioSource* source : sfxList) source->SetMuted(IsMuted(AudioType::SFX));
}

}  // namespace fm
