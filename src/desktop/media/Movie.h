// An MP4 or WebM video in memory, decoded by FFmpeg. FFmpeg is given the bytes alone: it opens no file and no address.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Graphics.h"

namespace fm {

class Movie {
 public:
  // Sound comes as 16-bit stereo at this rate.
  static constexpr int kSampleRate = 44100;

  // None when the bytes hold no picture that can be decoded.
  static std::unique_ptr<Movie> Open(std::string bytes, bool withSound);

  virtual ~Movie() = default;

  virtual PixelSize Size() const = 0;
  virtual bool HasSound() const = 0;
  // The picture due at `seconds`, or none when it is the one last given. Time only goes forward.
  virtual const Bitmap* PictureAt(double seconds) = 0;
  // The samples up to `seconds` that have not been given yet.
  virtual std::vector<std::int16_t> SoundUntil(double seconds) = 0;
  // Whether the last picture's time is over at `seconds`.
  virtual bool IsOver(double seconds) const = 0;
  // Whether the pictures ran out before the length that the video states.
  virtual bool BrokeOff() const = 0;
};

}  // namespace fm
