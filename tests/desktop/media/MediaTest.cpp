/*
 * Plays a short known clip and a few packaged sounds through the media classes and checks what a
 * caller can observe. The video tests step a stream by fixed amounts of time and turn the colours
 * shown into letters, so the result follows the time passed in. The audio test repeats one
 * sequence of voice calls under two driver names, setting the environment variable before the
 * mixer is created.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "desktop/media/MixerAudio.h"
#include "desktop/media/Movie.h"
#include "desktop/media/MovieDecoder.h"
#include "desktop/net/CurlHttpClient.h"
#include "desktop/support/LoopbackServer.h"
#include "engine/core/Files.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

using State = VideoStream::State;

// 36 by 64: two seconds of red and two of blue, ten pictures a second, over a tone.
std::string VideoFile() {
  return Files::PackagedAssets() + "/../tests/desktop/media/red_then_blue.mp4";
}

// A letter for every quarter of a second until the stream stops being ready: the colour shown.
std::string Watch(VideoStream& stream) {
  std::string seen;
  // The cap gives up after 25 seconds of stream time, should the stream never leave Ready.
  while (stream.GetState() == State::Ready && seen.size() < 100) {
    const Bitmap* picture = stream.Advance(0.25f);
    // Only the first texel is read, byte 0 as red and byte 2 as blue.
    seen += !picture ? '-' : picture->pixels[0] > 200 ? 'r' : picture->pixels[2] > 200 ? 'b' : '?';
  }
  return seen;
}

TEST(Video, PlaysAFileOnTheCallersTime) {
  setenv("SDL_AUDIODRIVER", "dummy", true);
  const auto stream = MovieDecoder(std::make_shared<CurlHttpClient>(), true).Open(VideoFile());
  ASSERT_EQ(stream->GetState(), State::Ready);
  EXPECT_EQ(stream->Size(), (PixelSize{36, 64}));
  // The seventh step lands at 1.75 s, still red, and the eighth at 2 s, already blue. The
  // sixteenth reaches 4 s, where the stream ends yet still hands out a picture.
  EXPECT_EQ(Watch(*stream), "rrrrrrrbbbbbbbbb");
  EXPECT_EQ(stream->GetState(), State::Ended);

  const std::vector<std::int16_t> sound = Movie::Open(*Files::Read(VideoFile(), kReadBackBytes), true)->SoundUntil(2);
  EXPECT_NEAR(sound.size() / 2.0 / Movie::kSampleRate, 2, 0.2);
  EXPECT_GT(std::ranges::max(sound), 1000);
}

TEST(Video, PlaysAUrlAndReportsWhatCannotBePlayed) {
  const std::string video = *Files::Read(VideoFile(), kReadBackBytes);
  const OrderedMap<std::string, std::string> files{{"/whole", video},
                                                   {"/half", video.substr(0, video.size() / 2)},
                                                   {"/text", "no video"},
                                                   {"/list", "ffconcat version 1.0\nfile " + VideoFile()}};
  LoopbackServer server([&](const LoopbackServer::Request& request) {
    const std::string* file = files.Find(request.target);
    // An unknown path answers 404 with the whole video as its body, so only the status can make it
    // fail.
    return LoopbackServer::Response{file ? 200 : 404, file ? *file : video};
  });
  MovieDecoder decoder(std::make_shared<CurlHttpClient>(HttpOptions{server.CaFile()}), false);

  for (const std::string& source :
       {server.Url() + "/whole", server.Url() + "/half", server.Url() + "/text", server.Url() + "/list",
        server.Url() + "/missing", "file://" + VideoFile(), VideoFile() + ".missing"}) {
    const auto stream = decoder.Open(source);
    ASSERT_TRUE(PollUntil([&] { return stream->GetState() != State::Preparing; }));
    // A stream may be Ready at first and fail while it plays, so the state is judged after
    // watching.
    Watch(*stream);
    EXPECT_EQ(stream->GetState(), source.ends_with("/whole") ? State::Ended : State::Failed) << source;
  }
}

TEST(Audio, VoicesBehaveAlikeWithAndWithoutADevice) {
  for (const char* driver : {"dummy", "no-such-driver"}) {
    SCOPED_TRACE(driver);
    setenv("SDL_AUDIODRIVER", driver, true);
    const auto audio = CreateMixerAudio(true);
    EXPECT_EQ(audio->Load("/no/such.wav"), nullptr);
    for (const char* file : {"/Audio/Music1.ogg", "/Audio/GetCoin.wav"}) {
      const auto looping = audio->CreateVoice();
      const auto once = audio->CreateVoice();
      looping->Play(audio->Load(Files::PackagedAssets() + file), true);
      once->Play(audio->Load(Files::PackagedAssets() + "/Audio/GetCoin.wav"), false);
      EXPECT_TRUE(PollUntil([&] { return !once->IsPlaying(); }));
      once->Stop();
      // In the second round both voices play the same sound and this one started first, so it can
      // only still be playing by having begun again.
      EXPECT_TRUE(looping->IsPlaying());
      looping->SetPaused(true);
      EXPECT_FALSE(looping->IsPlaying());
      looping->SetPaused(false);
      EXPECT_TRUE(looping->IsPlaying());
      looping->Stop();
      EXPECT_FALSE(looping->IsPlaying());
    }
  }
}

}  // namespace
}  // namespace fm
