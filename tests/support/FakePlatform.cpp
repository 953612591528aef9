/*
 * Implements the in-memory platform by sharing state between the objects the engine holds and the
 * records a test reads. A voice or transfer and its fake device point to the same record, so a
 * change on one side shows on the other at once. Nothing here runs by itself: videos move on only
 * through Advance, and transfers finish only when a test calls Answer or Fail or sets their state.
 */
#include "support/FakePlatform.h"

namespace fm {
namespace {

struct FakeClip final : AudioClip {
  std::string file;
};

class FakeVoice final : public AudioVoice {
 public:
  FakeVoice(std::shared_ptr<FakeAudio::Voice> state, std::vector<std::string>& played)
      : state_(std::move(state)), played_(played) {}
  // The record outlives the voice in FakeAudio::voices, where it then reads as stopped.
  ~FakeVoice() override { state_->playing = false; }

  void Play(std::shared_ptr<AudioClip> clip, bool loop) override {
    *state_ = {static_cast<FakeClip&>(*clip).file, true, false, loop, state_->volume};
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
    // "sounds/ui/click.ogg" becomes "click.ogg".
    played_.push_back(state_->file.substr(state_->file.rfind('/') + 1));
  }
  void SetPaused(bool paused) override { state_->paused = paused; }
  void Stop() override { state_->playing = false; }
  bool IsPlaying() const override { return state_->playing && !state_->paused; }
  void SetVolume(float volume) override { state_->volume = volume; }

 private:
  std::shared_ptr<FakeAudio::Voice> state_;
  std::vector<std::string>& played_;
};

class FakeStream final : public VideoStream {
 public:
  // The settings are copied on opening, so later changes to the FakeVideo affect only streams
  // opened afterwards.
  explicit FakeStream(const FakeVideo& video) : playable_(video.playable), left_(video.duration), size_(video.size) {}

  // An unplayable source fails whatever its length. One of 2 seconds is Ready until its Advance
  // calls add up to 2, then Ended.
  State GetState() override { return !playable_ ? State::Failed : left_ > 0 ? State::Ready : State::Ended; }
  PixelSize Size() const override { return size_; }
  const Bitmap* Advance(float seconds) override {
    left_ -= seconds;
    return nullptr;
  }
  void SetVolume(float) override {}

 private:
  bool playable_;
  float left_;
  PixelSize size_;
};

struct FakeTransfer final : HttpTransfer {
  const HttpState& Poll() override { return exchange->state; }
  std::shared_ptr<FakeHttp::Exchange> exchange;
};

struct FakeTexture final : Texture {
  void Update(int, int, const Bitmap&) override {}
};

}  // namespace

std::optional<std::string> FakePreferences::Get(std::string_view key) const {
  const auto found = live.find(key);
  return found == live.end() ? std::nullopt : std::optional(found->second);
}

bool FakePreferences::Flush() {
  // Failed attempts count too, but they leave `flushed` untouched and do not run `onFlush`.
  ++flushCount;
  if (failFlushes) return false;
  flushed = live;
  if (onFlush) onFlush();
  return true;
}

bool FakeDevice::Launch(const std::string& url) {
  launched.push_back(url);
  return true;
}

std::shared_ptr<AudioClip> FakeAudio::Load(const std::string& file) {
  auto clip = std::make_shared<FakeClip>();
  clip->file = file;
  return clip;
}

std::unique_ptr<AudioVoice> FakeAudio::CreateVoice() {
  return std::make_unique<FakeVoice>(voices.emplace_back(std::make_shared<Voice>()), played);
}

std::unique_ptr<VideoStream> FakeVideo::Open(const std::string& source) {
  opened.push_back(source);
  return std::make_unique<FakeStream>(*this);
}

void FakeHttp::Exchange::Answer(int status, std::string body) {
  state = {.done = true, .status = status, .body = std::move(body), .uploadProgress = 1, .downloadProgress = 1};
}

void FakeHttp::Exchange::Fail(std::string error) {
  state = {.done = true, .error = std::move(error)};
}

std::unique_ptr<HttpTransfer> FakeHttp::Send(HttpRequest request) {
  auto transfer = std::make_unique<FakeTransfer>();
  transfer->exchange = exchanges.emplace_back(std::make_shared<Exchange>(Exchange{std::move(request)}));
  return transfer;
}

std::unique_ptr<Texture> FakeGraphics::CreateTexture(PixelSize) {
  return std::make_unique<FakeTexture>();
}

}  // namespace fm
