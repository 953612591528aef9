/*
 * Decodes a video held in memory into RGBA pictures and 16-bit stereo samples, using FFmpeg
 * functions looked up at run time. FFmpeg reads the bytes through two callbacks; packets are
 * sorted into a queue for each track, decoded on demand, and then scaled or resampled. One picture
 * is always decoded ahead while the track lasts, which is how the code knows when the shown one is
 * due to change. Opening must succeed before any other call, and the movie must stay at one
 * address, since FFmpeg holds a pointer into it.
 */
#include "desktop/media/Movie.h"

#include <dlfcn.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <deque>
#include <utility>

#include "desktop/Owned.h"

namespace fm {
namespace {

// FFmpeg brings in over a hundred libraries, which would cost every launch more than the rest of the start-up does.
// So it is not linked, but loaded for the first video, in the versions that this file was compiled against.
struct Ffmpeg {
  void* Find(const char* name) {
    // dlsym also searches the libraries that a handle depends on, so the avcodec and avutil
    // functions are found through these three.
    for (void* library : libraries) {
      if (void* function = library ? dlsym(library, name) : nullptr) return function;
    }
    complete = false;
    return nullptr;
  }

  // These two must stay above the functions: members are initialised in order of declaration, and
  // each lookup reads `libraries` and may clear `complete`.
  bool complete = true;
  void* libraries[3] = {dlopen("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), RTLD_LAZY),
                        dlopen("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR), RTLD_LAZY),
                        dlopen("libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR), RTLD_LAZY)};

// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is the name being declared, not an expression.
#define FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(#name))
  FUNCTION(av_find_best_stream);
  FUNCTION(av_frame_alloc);
  FUNCTION(av_frame_free);
  FUNCTION(av_free);
  FUNCTION(av_log_set_level);
  FUNCTION(av_malloc);
  FUNCTION(av_packet_alloc);
  FUNCTION(av_packet_free);
  FUNCTION(av_read_frame);
  FUNCTION(av_strdup);
  FUNCTION(avcodec_alloc_context3);
  FUNCTION(avcodec_free_context);
  FUNCTION(avcodec_open2);
  FUNCTION(avcodec_parameters_to_context);
  FUNCTION(avcodec_receive_frame);
  FUNCTION(avcodec_send_packet);
  FUNCTION(avformat_alloc_context);
  FUNCTION(avformat_close_input);
  FUNCTION(avformat_find_stream_info);
  FUNCTION(avformat_open_input);
  FUNCTION(avio_alloc_context);
  FUNCTION(avio_context_free);
  FUNCTION(swr_alloc);
  FUNCTION(swr_convert_frame);
  FUNCTION(swr_free);
  FUNCTION(sws_freeContext);
  FUNCTION(sws_getCachedContext);
  FUNCTION(sws_scale);
#undef FUNCTION
};

const Ffmpeg& Av() {
  static const Ffmpeg functions;
  return functions;
}

// FFmpeg's free functions take the address of a pointer and are known only at run time, so they
// cannot be deleters themselves. This names the member that holds the function instead; FFmpeg
// then nulls the local copy of the pointer.
template <class T, void (*Ffmpeg::*Free)(T**)>
void FreeThrough(T* resource) {
  (Av().*Free)(&resource);
}

template <class T, void (*Ffmpeg::*Free)(T**)>
using AvOwned = Owned<T, FreeThrough<T, Free>>;
using Frame = AvOwned<AVFrame, &Ffmpeg::av_frame_free>;
using Packet = AvOwned<AVPacket, &Ffmpeg::av_packet_free>;

void FreeReader(AVIOContext* reader) {
  // Freeing the context does not free its buffer. The pointer is taken from the context because
  // FFmpeg may have replaced the buffer it was given.
  Av().av_free(reader->buffer);
  Av().avio_context_free(&reader);
}

void FreeScaler(SwsContext* scaler) {
  Av().sws_freeContext(scaler);
}

constexpr int kReadBufferBytes = 32 << 10;
constexpr int kMaxPixels = 4096 * 4096;
// The least time, in seconds, that a picture is taken to last when the end of the video is worked
// out.
constexpr double kShortestPicture = 1.0 / 60;
// A video may end this many seconds short of its stated length and still count as whole.
constexpr double kLengthTolerance = 1;
// The scaler writes whole vectors, and so may go past a picture's last pixel.
constexpr int kScalerOverrun = 256;

struct MemoryFile {
  static int Read(void* context, std::uint8_t* target, int size) {
    MemoryFile& file = *static_cast<MemoryFile*>(context);
    // The copy stops at the end of the bytes: of 100000, requests for 32768 give three full
    // blocks, then 1696, then the end mark. `position` must not pass the size, or copy throws;
    // `Seek` keeps to that.
    const std::size_t count = file.bytes.copy(reinterpret_cast<char*>(target), size, file.position);
    file.position += count;
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
  }

  static std::int64_t Seek(void* context, std::int64_t offset, int whence) {
    MemoryFile& file = *static_cast<MemoryFile*>(context);
    if (whence == AVSEEK_SIZE) return std::ssize(file.bytes);
    // An offset equal to the size is allowed, and the next read then reports the end.
    if (whence != SEEK_SET || offset < 0 || offset > std::ssize(file.bytes)) return -1;
    file.position = static_cast<std::size_t>(offset);
    return offset;
  }

  std::string bytes;
  std::size_t position = 0;
};

struct Track {
  // Set only once the decoder is open, so null means that the track cannot be used and its packets
  // are not kept.
  const AVStream* stream = nullptr;
  AvOwned<AVCodecContext, &Ffmpeg::avcodec_free_context> decoder;
  // Read while the other track was looking for one of its own.
  std::deque<Packet> packets;
};

class FfmpegMovie final : public Movie {
 public:
  explicit FfmpegMovie(std::string bytes) : file_{std::move(bytes)} {}

  bool Start(bool withSound) {
    if (!OpenContainer() || !OpenTrack(video_, AVMEDIA_TYPE_VIDEO)) return false;
    // Sound is opened before the first picture is decoded, because packets met on the way are
    // dropped unless their track is open. A failure here is ignored, and the movie plays silently.
    if (withSound) OpenTrack(audio_, AVMEDIA_TYPE_AUDIO);
    upcoming_ = Decode(video_);
    if (!upcoming_) return false;
    firstStamp_ = static_cast<double>(upcoming_->best_effort_timestamp);
    // The first picture fixes the size for the whole movie; later ones of another size are scaled
    // to it.
    picture_ = {upcoming_->width, upcoming_->height};
    return true;
  }

  PixelSize Size() const override { return {picture_.width, picture_.height}; }
  bool HasSound() const override { return audio_.stream != nullptr; }

  const Bitmap* PictureAt(double seconds) override {
    Frame due;
    // Overdue pictures are decoded but not converted. With pictures every 0.04 s and a call at
    // 0.09, those at 0 and 0.04 are passed over, 0.08 is returned and 0.12 stays in `upcoming_`.
    while (upcoming_ && TimeOf(*upcoming_) <= seconds) {
      due = std::exchange(upcoming_, Decode(video_));
      // A picture is taken to last as long as the gap before it, within bounds. For pictures at 0,
      // 0.04 and 0.08, `end_` becomes 1/60, then 0.08, then 0.12.
      end_ = TimeOf(*due) + std::clamp(TimeOf(*due) - lastTime_, kShortestPicture, kLengthTolerance);
      lastTime_ = TimeOf(*due);
    }
    return due && Convert(*due) ? &picture_ : nullptr;
  }

  std::vector<std::int16_t> SoundUntil(double seconds) override {
    std::vector<std::int16_t> samples;
    // Whole decoded frames are given, so the result may run past `seconds`. With frames of 1024
    // samples, about 0.023 s each, reaching 0.12 s takes six and ends near 0.139.
    while (HasSound() && soundTime_ < seconds) {
      const Frame decoded = Decode(audio_);
      const Frame stereo = decoded ? Resample(*decoded) : nullptr;
      if (!stereo) break;
      const auto* first = reinterpret_cast<const std::int16_t*>(stereo->data[0]);
      samples.insert(samples.end(), first, first + std::ptrdiff_t{stereo->nb_samples} * 2);
      // The clock counts the samples given rather than reading timestamps, so the next call
      // continues where this one ended.
      soundTime_ += static_cast<double>(stereo->nb_samples) / kSampleRate;
    }
    return samples;
  }

  // A picture whose time lies beyond the stated length would otherwise be waited for without end.
  bool IsOver(double seconds) const override {
    // While a picture is pending, a video stated as 10 s long is over just after 11 s. With no
    // stated length, only running out of pictures ends it.
    return upcoming_ ? Length() > 0 && seconds > Length() + kLengthTolerance : seconds >= end_;
  }
  // For a stated 10 s, pictures ending at 8.5 s broke off, while 9.2 s counts as whole. An unknown
  // length is zero or negative here and gives false.
  bool BrokeOff() const override { return end_ < Length() - kLengthTolerance; }

 private:
  double Length() const {
    const AVStream& stream = *video_.stream;
    // The stream counts in its own time base, the container in microseconds. The stream's length
    // is preferred, as sound may outlast the pictures.
    return stream.duration > 0 ? static_cast<double>(stream.duration) * av_q2d(stream.time_base)
                               : static_cast<double>(container_->duration) / AV_TIME_BASE;
  }

  double TimeOf(const AVFrame& frame) const {
    return (static_cast<double>(frame.best_effort_timestamp) - firstStamp_) * av_q2d(video_.stream->time_base);
  }

  bool OpenContainer() {
    reader_.reset(Av().avio_alloc_context(static_cast<unsigned char*>(Av().av_malloc(kReadBufferBytes)),
                                          kReadBufferBytes, 0, &file_, MemoryFile::Read, nullptr, MemoryFile::Seek));
    AVFormatContext* container = Av().avformat_alloc_context();
    // With a reader supplied, closing the container leaves it alone, so `reader_` remains its
    // owner.
    container->pb = reader_.get();
    // A playlist, or a reference in a container, could otherwise name files and addresses to read.
    container->format_whitelist = Av().av_strdup("mp4,webm");
    container->protocol_whitelist = Av().av_strdup("none");
    // A failure frees the context.
    if (Av().avformat_open_input(&container, "", nullptr, nullptr) < 0) return false;
    container_.reset(container);
    return Av().avformat_find_stream_info(container, nullptr) >= 0;
  }

  bool OpenTrack(Track& track, AVMediaType type) {
    const AVCodec* codec = nullptr;
    const int index = Av().av_find_best_stream(container_.get(), type, -1, -1, &codec, 0);
    if (index < 0) return false;
    track.decoder.reset(Av().avcodec_alloc_context3(codec));
    // Set before the decoder opens, so that larger pictures are refused by the decoder instead of
    // being allocated.
    track.decoder->max_pixels = kMaxPixels;
    if (Av().avcodec_parameters_to_context(track.decoder.get(), container_->streams[index]->codecpar) < 0 ||
        Av().avcodec_open2(track.decoder.get(), codec, nullptr) < 0) {
      return false;
    }
    track.stream = container_->streams[index];
    return true;
  }

  // None at the end of the file.
  Packet NextPacket(Track& track) {
    while (track.packets.empty()) {
      Packet packet(Av().av_packet_alloc());
      // A read error counts as the end of the file.
      if (Av().av_read_frame(container_.get(), packet.get()) < 0) return nullptr;
      const AVStream* stream = container_->streams[packet->stream_index];
      if (stream == video_.stream || stream == audio_.stream) {
        (stream == video_.stream ? video_ : audio_).packets.push_back(std::move(packet));
      }
    }
    Packet packet = std::move(track.packets.front());
    track.packets.pop_front();
    return packet;
  }

  // None at the end of the track. Damaged packets are passed over.
  Frame Decode(Track& track) {
    Frame frame(Av().av_frame_alloc());
    for (;;) {
      // Receiving comes before sending, since one packet can yield several frames. Any result but
      // a frame or the end leads to another packet being sent.
      const int result = Av().avcodec_receive_frame(track.decoder.get(), frame.get());
      if (result == 0) return frame;
      if (result == AVERROR_EOF) return nullptr;
      // Sending none makes the decoder give up the frames that it holds back.
      const Packet packet = NextPacket(track);
      // A refused packet is skipped, but a refused end mark ends the loop, as there is nothing
      // left to send.
      if (Av().avcodec_send_packet(track.decoder.get(), packet.get()) < 0 && !packet) return nullptr;
    }
  }

  bool Convert(const AVFrame& frame) {
    // The call either returns the old scaler or frees it and makes another, so ownership has to be
    // released to it first.
    scaler_.reset(Av().sws_getCachedContext(scaler_.release(), frame.width, frame.height,
                                            static_cast<AVPixelFormat>(frame.format), picture_.width, picture_.height,
                                            AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler_) return false;
    const std::size_t size = static_cast<std::size_t>(picture_.width) * picture_.height * 4;
    picture_.pixels.resize(size + kScalerOverrun);
    std::uint8_t* const planes[4] = {picture_.pixels.data()};
    const int pitches[4] = {picture_.width * 4};
    Av().sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes, pitches);
    picture_.pixels.resize(size);
    return true;
  }

  Frame Resample(const AVFrame& decoded) {
    Frame stereo(Av().av_frame_alloc());
    stereo->format = AV_SAMPLE_FMT_S16;
    stereo->sample_rate = kSampleRate;
    stereo->ch_layout = {AV_CHANNEL_ORDER_NATIVE, 2, {AV_CH_LAYOUT_STEREO}};
    // The first call configures the resampler from the two frames and allocates the output. If the
    // sound's format changes later, the call fails and `SoundUntil` stops there.
    if (Av().swr_convert_frame(resampler_.get(), stereo.get(), &decoded) < 0) return nullptr;
    return stereo;
  }

  // The order matters, as destruction runs backwards: the decoders go before the container, the
  // container before its reader, and the reader before the bytes.
  MemoryFile file_;
  Owned<AVIOContext, FreeReader> reader_;
  AvOwned<AVFormatContext, &Ffmpeg::avformat_close_input> container_;
  Track video_;
  Track audio_;
  Owned<SwsContext, FreeScaler> scaler_;
  AvOwned<SwrContext, &Ffmpeg::swr_free> resampler_{Av().swr_alloc()};
  Frame upcoming_;
  Bitmap picture_;
  double firstStamp_ = 0;
  double lastTime_ = 0;
  double end_ = 0;
  double soundTime_ = 0;
};

}  // namespace

std::unique_ptr<Movie> Movie::Open(std::string bytes, bool withSound) {
  // This comes before the movie is built, because its constructor already calls FFmpeg for the
  // resampler.
  if (!Av().complete) return nullptr;
  Av().av_log_set_level(AV_LOG_QUIET);
  auto movie = std::make_unique<FfmpegMovie>(std::move(bytes));
  if (!movie->Start(withSound)) return nullptr;
  return movie;
}

}  // namespace fm
