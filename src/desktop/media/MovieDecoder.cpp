/*
 * Plays one video from a file or a URL, driven by the caller's clock. A file is opened in the
 * constructor, while a download is polled by `GetState`, which opens the movie once the answer is
 * complete. `Advance` moves the time on, queues sound slightly ahead of it, and returns the
 * picture that has become due. Time stands still until the movie is ready.
 */
#include "desktop/media/MovieDecoder.h"

#include <SDL.h>

#include <algorithm>

#include "desktop/SdlSubsystem.h"
#include "desktop/media/Movie.h"
#include "engine/core/Files.h"
#include "engine/core/Numeric.h"
#include "engine/platform/Device.h"
#include "engine/platform/HttpClient.h"

namespace fm {
namespace {

// Seconds of sound kept queued ahead of the picture, to bridge a late frame.
constexpr double kSoundLead = 0.12;
// A movie is read whole. The game's own is under a megabyte.
constexpr std::uint64_t kMaxMovieBytes = 64 << 20;

class Speaker {
 public:
  Speaker() {
    const SDL_AudioSpec format{.freq = Movie::kSampleRate, .format = AUDIO_S16SYS, .channels = 2, .samples = 1024};
    // With no callback given, SDL plays what is queued. A new device starts paused, so it is
    // started below. Without a device the id stays 0 and `Queue` does nothing.
    if (system_.Started()) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_) SDL_PauseAudioDevice(device_, 0);
  }
  ~Speaker() {
    if (device_) SDL_CloseAudioDevice(device_);
  }

  void Queue(std::vector<std::int16_t> samples, float volume) {
    if (!device_ || samples.empty()) return;
    // The volume is worked into the samples, so a change is heard only once the sound already
    // queued has played.
    for (std::int16_t& sample : samples) sample = SaturatingCast<std::int16_t>(sample * double{volume});
    SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
  }

 private:
  SdlSubsystem system_{SDL_INIT_AUDIO};
  SDL_AudioDeviceID device_ = 0;
};

class MovieStream final : public VideoStream {
 public:
  MovieStream(const std::string& source, HttpClient& http, bool audible) : audible_(audible) {
    if (!UrlScheme(source).empty()) {
      download_ = http.Send({.url = source});
    } else if (std::optional<std::string> bytes = Files::Read(source, kMaxMovieBytes)) {
      movie_ = Movie::Open(std::move(*bytes), audible);
    }
  }

  State GetState() override {
    if (download_) {
      const HttpState& answer = download_->Poll();
      if (!answer.done) return State::Preparing;
      // `answer` lives inside the transfer, so the body is used before the transfer is released.
      if (answer.status / 100 == 2) movie_ = Movie::Open(answer.body, audible_);
      download_.reset();
    }
    if (!movie_) return State::Failed;
    if (!movie_->IsOver(time_)) return State::Ready;
    return movie_->BrokeOff() ? State::Failed : State::Ended;
  }

  PixelSize Size() const override { return movie_ ? movie_->Size() : PixelSize(); }

  const Bitmap* Advance(float seconds) override {
    // This call also moves a download along. The step that passes the end still returns its
    // picture, and the next call reports the end.
    if (GetState() != State::Ready) return nullptr;
    time_ += seconds;
    if (movie_->HasSound()) {
      // The device is opened only for a movie with sound, which an inaudible one does not have.
      if (!speaker_) speaker_.emplace();
      speaker_->Queue(movie_->SoundUntil(time_ + kSoundLead), volume_);
    }
    return movie_->PictureAt(time_);
  }

  void SetVolume(float volume) override { volume_ = std::clamp(volume, 0.0f, 1.0f); }

 private:
  bool audible_;
  std::unique_ptr<HttpTransfer> download_;
  std::unique_ptr<Movie> movie_;
  std::optional<Speaker> speaker_;
  double time_ = 0;
  float volume_ = 1;
};

}  // namespace

std::unique_ptr<VideoStream> MovieDecoder::Open(const std::string& source) {
  return std::make_unique<MovieStream>(source, *http_, audible_);
}

}  // namespace fm
