#include "desktop/graphics/SoftwareGraphics.h"

#include <SDL_video.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace fm {
namespace {

constexpr int kTileSide = 32;

int TilesTo(int pixel) {
  return (pixel + kTileSide - 1) / kTileSide;
}

std::uint64_t Combine(std::uint64_t hash, std::uint64_t value) {
  hash = (hash ^ value) * 0x9e3779b97f4a7c15;
  return hash ^ hash >> 29;
}

std::uint64_t HashOf(const Quad& quad) {
  std::uint64_t hash = quad.texture ? static_cast<const SoftwareTexture*>(quad.texture)->Revision() : 0;
  hash = Combine(Combine(1, hash), ToPixel(quad.color));
  for (const Vec2 point : {quad.source.min, quad.source.max, quad.placement.xAxis, quad.placement.yAxis,
                           quad.placement.origin, quad.clip.min, quad.clip.max}) {
    hash = Combine(hash, std::bit_cast<std::uint64_t>(point));
  }
  return hash;
}

}  // namespace

// Threads that wait to share out a numbered list of tasks with the thread that hands it over.
class WorkerThreads {
 public:
  explicit WorkerThreads(int count) {
    for (int i = 0; i < count; ++i) threads_.emplace_back([this] { Serve(); });
  }

  ~WorkerThreads() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
  }

  // Runs task(0) to task(count - 1), each once and in no particular order, and returns when all have ended.
  void Run(std::size_t count, const std::function<void(std::size_t)>& task) {
    {
      const std::lock_guard lock(mutex_);
      task_ = &task;
      count_ = count;
      next_ = 0;
      busy_ = static_cast<int>(threads_.size());
      ++round_;
    }
    wake_.notify_all();
    Work();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    task_ = nullptr;
  }

 private:
  void Work() {
    for (std::size_t i; (i = next_++) < count_;) (*task_)(i);
  }

  void Serve() {
    std::uint64_t served = 0;
    for (;;) {
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stopping_ || round_ != served; });
        if (stopping_) return;
        served = round_;
      }
      Work();
      const std::lock_guard lock(mutex_);
      if (--busy_ == 0) done_.notify_one();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(std::size_t)>* task_ = nullptr;
  std::size_t count_ = 0;
  std::atomic<std::size_t> next_ = 0;
  int busy_ = 0;
  std::uint64_t round_ = 0;
  bool stopping_ = false;
  // Last, so that they are joined before what they use goes.
  std::vector<std::jthread> threads_;
};

SoftwareGraphics::SoftwareGraphics(PixelSize size) : size_(size) {}

SoftwareGraphics::SoftwareGraphics(SDL_Window& window) : window_(&window) {}

SoftwareGraphics::~SoftwareGraphics() = default;

PixelSize SoftwareGraphics::OutputSize() const {
  if (!window_) return size_;
  PixelSize size;
  SDL_GetWindowSizeInPixels(window_, &size.width, &size.height);
  return {std::clamp(size.width, 1, kMaxPixelSide), std::clamp(size.height, 1, kMaxPixelSide)};
}

std::unique_ptr<Texture> SoftwareGraphics::CreateTexture(PixelSize size) {
  return IsSupported(size) ? std::make_unique<SoftwareTexture>(size, textureRevisions_) : nullptr;
}

void SoftwareGraphics::Present(const DrawList& frame) {
  const std::vector<PixelBox> changed = Render(frame);
  SDL_Surface* screen = window_ ? SDL_GetWindowSurface(window_) : nullptr;
  if (!screen || changed.empty()) return;
  std::vector<SDL_Rect> rects;
  for (const PixelBox& box : changed) rects.push_back({box.left, box.top, box.right - box.left, box.bottom - box.top});
  if (canvas_.pixels != screen->pixels) {
    const Surface source(SDL_CreateRGBSurfaceWithFormatFrom(canvas_.pixels, size_.width, size_.height, 32,
                                                            canvas_.stride * 4, SDL_PIXELFORMAT_XRGB8888));
    for (SDL_Rect& rect : rects) SDL_BlitSurface(source.get(), &rect, screen, &rect);
  }
  SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

Bitmap SoftwareGraphics::Capture(const DrawList& frame) {
  Render(frame);
  // The window has not been shown these pixels.
  if (window_) Invalidate();
  Bitmap bitmap{size_.width, size_.height, std::vector<std::uint8_t>(std::size_t{4} * size_.width * size_.height)};
  SDL_ConvertPixels(size_.width, size_.height, SDL_PIXELFORMAT_XRGB8888, canvas_.pixels, canvas_.stride * 4,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), size_.width * 4);
  return bitmap;
}

void SoftwareGraphics::ChooseCanvas() {
  // The window's own pixels when they are laid out as ours are, so that no copy of them is needed.
  SDL_Surface* screen = window_ ? SDL_GetWindowSurface(window_) : nullptr;
  const bool direct =
      screen && screen->w == size_.width && screen->h == size_.height && screen->pitch % 4 == 0 &&
      !SDL_MUSTLOCK(screen) &&
      (screen->format->format == SDL_PIXELFORMAT_XRGB8888 || screen->format->format == SDL_PIXELFORMAT_ARGB8888);
  Canvas canvas{static_cast<Pixel*>(direct ? screen->pixels : nullptr), direct ? screen->pitch / 4 : size_.width};
  if (direct) {
    pixels_ = {};
  } else {
    pixels_.resize(static_cast<std::size_t>(size_.width) * size_.height);
    canvas.pixels = pixels_.data();
  }
  if (canvas.pixels != canvas_.pixels || canvas.stride != canvas_.stride) Invalidate();
  canvas_ = canvas;
}

std::vector<PixelBox> SoftwareGraphics::Render(const DrawList& frame) {
  if (const PixelSize size = OutputSize(); size != size_) {
    size_ = size;
    Invalidate();
  }
  ChooseCanvas();
  std::vector<PixelBox> bounds;
  bounds.reserve(frame.quads.size());
  for (const Quad& quad : frame.quads)
    bounds.push_back(PixelBounds(quad).Intersection({0, 0, size_.width, size_.height}));

  const Pixel background = ToPixel(frame.background.WithAlpha(1));
  std::vector<PixelBox> changed = ChangedAreas(frame, bounds);
  // Areas do not overlap, and a pixel comes out the same whichever area it is drawn in.
  const std::function<void(std::size_t)> draw = [&](std::size_t index) {
    const PixelBox& area = changed[index];
    for (int y = area.top; y < area.bottom; ++y) {
      std::fill_n(canvas_.pixels + std::ptrdiff_t{y} * canvas_.stride + area.left, area.right - area.left, background);
    }
    for (std::size_t i = 0; i < bounds.size(); ++i) {
      if (!bounds[i].Intersection(area).IsEmpty()) DrawQuad(frame.quads[i], area, canvas_.pixels, canvas_.stride);
    }
  };
  std::int64_t pixels = 0;
  for (const PixelBox& area : changed) pixels += std::int64_t{area.right - area.left} * (area.bottom - area.top);
  // About half of a phone-sized window, which takes a good part of a frame's time to draw. Below that, a frame is
  // drawn in time on this thread, and sharing it out would only add the cost of waking the others.
  constexpr std::int64_t kPixelsForThreads = 256 * 1024;
  const int helpers = std::min(3, static_cast<int>(std::thread::hardware_concurrency()) - 1);
  if (pixels < kPixelsForThreads || helpers < 1 || changed.size() < 2) {
    for (std::size_t index = 0; index < changed.size(); ++index) draw(index);
    return changed;
  }
  if (!workers_) workers_ = std::make_unique<WorkerThreads>(helpers);
  workers_->Run(changed.size(), draw);
  return changed;
}

std::vector<PixelBox> SoftwareGraphics::ChangedAreas(const DrawList& frame, const std::vector<PixelBox>& bounds) {
  const int columns = TilesTo(size_.width);
  std::vector<std::uint64_t> hashes(static_cast<std::size_t>(columns) * TilesTo(size_.height),
                                    ToPixel(frame.background));
  for (std::size_t i = 0; i < bounds.size(); ++i) {
    const PixelBox& box = bounds[i];
    if (box.IsEmpty()) continue;
    const std::uint64_t hash = HashOf(frame.quads[i]);
    for (int row = box.top / kTileSide; row < TilesTo(box.bottom); ++row) {
      for (int column = box.left / kTileSide; column < TilesTo(box.right); ++column) {
        std::uint64_t& tile = hashes[row * columns + column];
        tile = Combine(tile, hash);
      }
    }
  }

  std::vector<PixelBox> areas;
  for (int tile = 0; tile < std::ssize(hashes); ++tile) {
    if (!tileHashes_.empty() && tileHashes_[tile] == hashes[tile]) continue;
    const int left = tile % columns * kTileSide;
    const int top = tile / columns * kTileSide;
    const PixelBox box{left, top, std::min(left + kTileSide, size_.width), std::min(top + kTileSide, size_.height)};
    if (!areas.empty() && areas.back().top == top && areas.back().right == left) {
      areas.back().right = box.right;
    } else {
      areas.push_back(box);
    }
  }
  tileHashes_ = std::move(hashes);
  return areas;
}

}  // namespace fm
