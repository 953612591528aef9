// Video from a file or an http(s) URL, with its sound.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/Graphics.h"

namespace fm {

class VideoStream {
 public:
  enum class State { Preparing, Ready, Ended, Failed };

  virtual ~VideoStream() = default;

  // Never blocks. Preparing always ends, in Ready or Failed.
  virtual State GetState() = 0;
  // Known once ready.
  virtual PixelSize Size() const = 0;
  // Plays `seconds` further. Answers the picture that is now due, or none when the last one still stands; the picture
  // is valid until the next call. The sound follows these calls, so not calling is a pause.
  virtual const Bitmap* Advance(float seconds) = 0;
  virtual void SetVolume(float volume) = 0;
};

class VideoDecoder {
 public:
  virtual ~VideoDecoder() = default;

  // Always gives a stream; one that cannot be played reports Failed.
  virtual std::unique_ptr<VideoStream> Open(const std::string& source) = 0;
};

}  // namespace fm
