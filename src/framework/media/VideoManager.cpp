/*
 * Prepares a video frame by frame, then sizes the image to it, shows the picture and starts
 * playback. One player and one pair of callbacks serve every video, so playCount_ tells a waiting
 * routine whether it still owns them. The end of a video, a failure and a skip each clear the
 * callbacks before calling one.
 */
#include "framework/media/VideoManager.h"

#include <utility>

#include "engine/core/Numeric.h"
#include "engine/media/VideoPlayer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace fm {

namespace {

constexpr int kScreenWidth = 750;
constexpr int kScreenHeight = 1334;

// In whole units, cut toward zero.
Vec2 FitToScreen(Vec2 video) {
  const auto width = SaturatingCast<std::int64_t>(video.x);
  const auto height = SaturatingCast<std::int64_t>(video.y);
  // Also keeps the divisions below from dividing by zero.
  if (width <= 0 || height <= 0) return {kScreenWidth, kScreenHeight};
  // A 1920 x 1080 video is not narrow (2.56 against 0.81) and becomes 750 x 421; one of 720 x 1480
  // is, and becomes 648 x 1334.
  const bool narrow = video.x / kScreenWidth < video.y / kScreenHeight;
  const std::int64_t fittedWidth = narrow ? width * kScreenHeight / height : kScreenWidth;
  const std::int64_t fittedHeight = narrow ? kScreenHeight : height * kScreenWidth / width;
  return {static_cast<float>(fittedWidth), static_cast<float>(fittedHeight)};
}

}  // namespace

Routine VideoManager::PlayVideo(Handle<Node> parent, std::string url, Handle<Image> image, OnVideoFinished onFinished,
                                Action onFailed) {
  const int thisPlay = ++playCount_;
  onVideoFinished = std::move(onFinished);
  onVideoFailed_ = std::move(onFailed);
  if (!videoPlayer) CreatePlayer(*parent);

  videoPlayer->Prepare(url);
  while (!videoPlayer->IsPrepared()) {
    if (videoPlayer->HasFailed()) co_return Report(false);
    co_await NextFrame{};
    // The callbacks and the player now belong to a later call, so this leaves without a Report,
    // which would run the wrong callback.
    if (playCount_ != thisPlay) co_return;
  }

  image->GetNode().SetSizeDelta(FitToScreen(videoPlayer->Picture()->Size()));
  image->SetSprite(videoPlayer->Picture());
  videoPlayer->Play();
}

void VideoManager::CreatePlayer(Node& parent) {
  videoPlayer = parent.AddComponent<VideoPlayer>();
  audioSource = parent.AddComponent<AudioSource>();
  videoPlayer->audioSource = audioSource;
  // Added once, with the player. It reads the callbacks when the video ends, so it serves later
  // videos too.
  videoPlayer->onEnded.AddListener([this](bool reachedEnd) { reachedEnd ? OnVideoReachEnd() : Report(false); });
}

void VideoManager::Report(bool finished) {
  // Both are forgotten first, because the callback may start the next video.
  const Action onFinished = std::exchange(onVideoFinished, {});
  const Action onFailed = std::exchange(onVideoFailed_, {});
  if (const Action& callback = finished ? onFinished : onFailed) callback();
}

void VideoManager::SkipVideo() {
  // Copied because StopVideo clears it. It runs after the stop, so it may start another video.
  const Action onFinished = onVideoFinished;
  StopVideo();
  if (onFinished) onFinished();
}

void VideoManager::ResumeVideo() {
  if (videoPlayer) videoPlayer->Play();
}

void VideoManager::PauseVideo() {
  if (videoPlayer) videoPlayer->Pause();
}

void VideoManager::StopVideo() {
  // Makes a routine that is still preparing give up instead of starting playback later.
  ++playCount_;
  onVideoFinished = nullptr;
  onVideoFailed_ = nullptr;
  if (videoPlayer) videoPlayer->Stop();
}

}  // namespace fm
