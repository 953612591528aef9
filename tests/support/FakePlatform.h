// A platform that lives in memory, for tests that control and watch it.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/platform/AudioDevice.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Fonts.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/VideoDecoder.h"

namespace fm {

class FakePreferences final : public Preferences {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  std::optional<std::string> Get(std::string_view key) const override;
  void SetString(std::string_view key, std::string value) override { live[std::string(key)] = std::move(value); }
  void DeleteKey(std::string_view key) override { live.erase(std::string(key)); }
  void DeleteAll() override { live.clear(); }
  bool Flush() override;
  Fault LastFault() const override { return failFlushes ? fault : Fault::kNone; }

  Values live;
  // What a restart would find.
  Values flushed;
  int flushCount = 0;
  bool failFlushes = false;
  // Why the flushes fail.
  Fault fault = Fault::kOther;
  // Runs after each flush that succeeded.
  std::function<void()> onFlush;
};

class FakeDevice final : public Device {
 public:
  const DeviceInfo& Info() const override { return info; }
  Reachability GetReachability() override { return reachability; }
  bool Launch(const std::string& url) override;

  DeviceInfo info{.model = "Test device", .uniqueId = "test-device", .countryCode = "GB", .version = "1.0.0"};
  Reachability reachability = Reachability::LocalNetwork;
  std::vector<std::string> launched;
};

// Every file loads. A voice plays until it is stopped, or the test clears `playing`.
class FakeAudio final : public AudioDevice {
 public:
  struct Voice {
    std::string file;
    bool playing = false;
    bool paused = false;
    bool loop = false;
    float volume = 1;
  };

  std::shared_ptr<AudioClip> Load(const std::string& file) override;
  std::unique_ptr<AudioVoice> CreateVoice() override;

  std::vector<std::shared_ptr<Voice>> voices;
  // The file names, without folders, of everything played.
  std::vector<std::string> played;
};

// Every source plays for `duration` seconds, unless `playable` is cleared.
class FakeVideo final : public VideoDecoder {
 public:
  std::unique_ptr<VideoStream> Open(const std::string& source) override;

  bool playable = true;
  float duration = 2;
  PixelSize size{36, 64};
  std::vector<std::string> opened;
};

// Transfers stay in flight until the test fills in their state.
class FakeHttp final : public HttpClient {
 public:
  struct Exchange {
    HttpRequest request;
    HttpState state;

    void Answer(int status, std::string body);
    void Fail(std::string error);
  };

  std::unique_ptr<HttpTransfer> Send(HttpRequest request) override;

  std::vector<std::shared_ptr<Exchange>> exchanges;
};

// Draws nothing.
class FakeGraphics final : public Graphics {
 public:
  PixelSize OutputSize() const override { return size; }
  std::unique_ptr<Texture> CreateTexture(PixelSize) override;
  void Present(const DrawList&) override {}
  Bitmap Capture(const DrawList&) override { return Bitmap{1, 1, {0, 0, 0, 255}}; }
  std::optional<Bitmap> Decode(const std::string&, float) override { return Bitmap{1, 1, {0, 0, 0, 255}}; }
  std::string EncodePng(const Bitmap&) override { return "png"; }

  PixelSize size{750, 1334};
};

// Every character is half as wide as the font is high.
class FakeFonts final : public Fonts {
 public:
  float Advance(char32_t) override { return 0.5f; }
  float Kerning(char32_t, char32_t) override { return 0; }
  GlyphImage Rasterize(char32_t, int, int) override { return {Bitmap{1, 1, {255, 255, 255, 255}}}; }
};

}  // namespace fm
