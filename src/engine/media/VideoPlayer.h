// Plays a video into a sprite. It advances only while its node is active.
#pragma once

#include "engine/core/Event.h"
#include "engine/media/AudioSource.h"
#include "engine/platform/VideoDecoder.h"
#include "engine/resources/Sprite.h"

namespace fm {

class VideoPlayer final : public Component {
 public:
  // `source` is an http(s) URL, an absolute file path, or the path of a packaged video (.mp4, .webm).
  void Prepare(const std::string& source);
  // Exactly one of these becomes true after Prepare, unless Stop comes first.
  bool IsPrepared();
  bool HasFailed();

  // The picture, of the video's own size; none until prepared.
  SpritePtr Picture();

  void Play() { playing_ = true; }
  void Pause() { playing_ = false; }
  // Closes the video; playing again needs another Prepare.
  void Stop();
  bool IsPlaying() const { return playing_ && stream_; }

  void OnFrame(float seconds) override;

  // Sets how loud the video is; full volume for none.
  Handle<AudioSource> audioSource;
  // Raised once when playing ends: true at the end of the video, false when it broke off.
  Event<bool> onEnded;

 private:
  std::unique_ptr<VideoStream> stream_;
  SpritePtr picture_;
  bool playing_ = false;
};

}  // namespace fm
