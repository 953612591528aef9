// A stand-in for the video decoder, which would otherwise take most of a stress run's time.
#pragma once

#include "engine/platform/VideoDecoder.h"

namespace fm {

// Every video plays for `seconds`, and has no picture.
class BlankVideos final : public VideoDecoder {
 public:
  explicit BlankVideos(float seconds) : seconds_(seconds) {}

  std::unique_ptr<VideoStream> Open(const std::string&) override { return std::make_unique<Stream>(seconds_); }

 private:
  struct Stream final : VideoStream {
    explicit Stream(float seconds) : secondsLeft(seconds) {}

    State GetState() override { return secondsLeft > 0 ? State::Ready : State::Ended; }
    PixelSize Size() const override { return {1, 1}; }
    const Bitmap* Advance(float seconds) override {
      secondsLeft -= seconds;
      return nullptr;
    }
    void SetVolume(float) override {}

    float secondsLeft;
  };

  float seconds_;
};

}  // namespace fm
