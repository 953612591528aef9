// Plays one video at a time into an image, fitted to the design screen.
#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace fm {

class AudioSource;
class Image;
class Node;
class VideoPlayer;

class VideoManager {
 public:
  using OnVideoFinished = Action;

  void Init() {}

  // `url` is what VideoPlayer::Prepare takes. The first call's `parent` carries the player from then on.
  //
  // `onFinished` runs at the end of the video or when it is skipped, and `onFailed` when it cannot be prepared or
  // breaks off. At most one of them runs, once; after StopVideo or another PlayVideo the video calls neither.
  Routine PlayVideo(Handle<Node> parent, std::string url, Handle<Image> image, OnVideoFinished onFinished,
                    Action onFailed);
  void SkipVideo();
  void ResumeVideo();
  void PauseVideo();
  void StopVideo();

 private:
  void CreatePlayer(Node& parent);
  void OnVideoReachEnd() { Report(true); }
  void Report(bool finished);

  Handle<VideoPlayer> videoPlayer;
  Handle<AudioSource> audioSource;
  OnVideoFinished onVideoFinished;
  Action onVideoFailed_;
  // Rises with every play and stop, so that a routine that is still preparing knows when it has been overtaken.
  int playCount_ = 0;
};

}  // namespace fm
