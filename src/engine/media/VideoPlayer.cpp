/*
 * Advances a video stream once a frame and copies its pictures into one sprite. Play only sets a
 * flag, so it may be called while the stream is still preparing; OnFrame waits until that is over.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/Engine.h"
#include "engine/resources/Resources.h"

namespace fm {

void VideoPlayer::Prepare(const std::string& source) {
  Stop();
  Engine& engine = Engine::Get();
  stream_ =
      engine.GetPlatform().video->Open(engine.GetResources().FindFile(source, {".mp4", ".webm"}).value_or(source));
}

bool VideoPlayer::IsPrepared() {
  return stream_ && stream_->GetState() != VideoStream::State::Preparing && !HasFailed();
}

bool VideoPlayer::HasFailed() {
  return stream_ && stream_->GetState() == VideoStream::State::Failed;
}

SpritePtr VideoPlayer::Picture() {
  if (!picture_ && IsPrepared()) {
    const auto [width, height] = stream_->Size();
    // Zeroed, hence transparent, until the first frame arrives.
    const std::vector<std::uint8_t> blank(static_cast<std::size_t>(width) * height * 4);
    picture_ = Sprite::FromBitmap("video", {width, height, blank});
  }
  return picture_;
}

void VideoPlayer::Stop() {
  playing_ = false;
  stream_.reset();
  picture_.reset();
}

void VideoPlayer::OnFrame(float seconds) {
  if (!IsPlaying() || stream_->GetState() == VideoStream::State::Preparing) return;
  if (stream_->GetState() == VideoStream::State::Ready) {
    stream_->SetVolume(audioSource ? audioSource->AudibleVolume() : 1);
    const SpritePtr picture = Picture();
    if (const Bitmap* frame = stream_->Advance(seconds)) picture->SetBitmap(*frame);
  }
  // The state is read again because Advance may have changed it. The flag is cleared before the
  // event, so a handler that calls Prepare and Play is not undone afterwards.
  if (stream_->GetState() == VideoStream::State::Ready) return;
  playing_ = false;
  onEnded.Invoke(!HasFailed());
}

}  // namespace fm
