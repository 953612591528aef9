#include "desktop/graphics/SoftwareGraphics.h"

#include <SDL_video.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <functional>
#include <limits>
#include <utility>

#include "engine/core/WorkerPool.h"

namespace fm {
namespace {

// About half of a window of 540 × 960, which takes a good part of a frame's time to draw. Below that, a frame is drawn
// in time on one thread, and sharing it out would only add the cost of waking the others.
constexpr std::int64_t kPixelsForThreads = std::int64_t{256} * 1024;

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

SoftwareGraphics::SoftwareGraphics(PixelSize size) : size_(size) {}

SoftwareGraphics::SoftwareGraphics(SDL_Window& window) : window_(&window) {}

SoftwareGraphics::~SoftwareGraphics() = default;

WorkerPool& SoftwareGraphics::Workers() {
  if (WorkerPool* running = RunningWorkers()) return *running;
  if (!ownWorkers_) ownWorkers_ = std::make_unique<WorkerPool>();
  return *ownWorkers_;
}

PixelSize SoftwareGraphics::OutputSize() const {
  if (!window_) return size_;
  PixelSize size;
  SDL_GetWindowSizeInPixels(window_, &size.width, &size.height);
  return {std::clamp(size.width, 1, kMaxPixelSide), std::clamp(size.height, 1, kMaxPixelSide)};
}

std::unique_ptr<Texture> SoftwareGraphics::CreateTexture(PixelSize size) {
  return IsSupported(size) ? std::make_unique<SoftwareTexture>(size, ledger_) : nullptr;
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
  FrameCanvas canvas{static_cast<Pixel*>(direct ? screen->pixels : nullptr), direct ? screen->pitch / 4 : size_.width};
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
  FitScreen();
  ChooseCanvas();
  MakeQuads(frame);
  const std::vector<PixelBox> damage = damage_.Find(size_, ToPixel(frame.background), quads_, bounds_, quadHashes_);
  const Pixel background = ToPixel(frame.background.WithAlpha(1));
  const std::int64_t pixels = ListTiles(damage);
  ++frames_;
  PlanTiles(damage, background);
  JoinTiles();
  DrawUnits(pixels >= kPixelsForThreads, background);
  // Only the quads as drawn, and their hashes, are kept for the next frame.
  rasters_ = std::move(quads_);
  std::swap(rasterHashes_, quadHashes_);
  ReleaseFrame();
  ChooseForms(ledger_, frames_, pixels < kPixelsForThreads);
  return JoinedAreas(damage);
}

void SoftwareGraphics::ReleaseFrame() {
  quads_ = {};
  bounds_ = {};
  tiles_ = {};
  plans_ = {};
  units_ = {};
}

void SoftwareGraphics::FitScreen() {
  if (const PixelSize size = OutputSize(); size != size_) {
    size_ = size;
    Invalidate();
    backdrops_.Clear();
  }
  backdrops_.Fit(std::size_t{1} * TilesTo(size_.width) * TilesTo(size_.height));
}

void SoftwareGraphics::MakeQuads(const DrawList& frame) {
  quadHashes_.resize(frame.quads.size());
  for (std::size_t i = 0; i < frame.quads.size(); ++i) quadHashes_[i] = HashOf(frame.quads[i]);
  quads_.clear();
  bounds_.clear();
  quads_.reserve(frame.quads.size());
  bounds_.reserve(frame.quads.size());
  // A quad the same as one of the last frame's, by its hash, is drawn as that one was: an index leads from each of
  // their hashes to the first place where it stands, so that quads which come or go together leave the others found.
  rasterPlaces_.Clear(rasterHashes_.size());
  for (std::uint32_t place = 0; place < rasterHashes_.size(); ++place) rasterPlaces_.Add(place, rasterHashes_);
  for (std::size_t i = 0; i < frame.quads.size(); ++i) {
    if (const std::uint32_t found = rasterPlaces_.Find(quadHashes_[i], rasterHashes_);
        found != HashIndex<std::uint64_t>::kNone) {
      quads_.push_back(rasters_[found]);
      quads_.back().Prepare();
    } else {
      quads_.emplace_back(frame.quads[i]);
    }
    bounds_.push_back(quads_.back().Bounds().Intersection({0, 0, size_.width, size_.height}));
  }
}

std::int64_t SoftwareGraphics::ListTiles(const std::vector<PixelBox>& damage) {
  tiles_.clear();
  std::int64_t pixels = 0;
  // Where each tile that is drawn stands in `tiles_`.
  std::vector<int> places(damage.size(), -1);
  for (int tile = 0; tile < static_cast<int>(damage.size()); ++tile) {
    const PixelBox& area = damage[tile];
    if (area.IsEmpty()) continue;
    places[tile] = static_cast<int>(tiles_.size());
    tiles_.push_back(tile);
    pixels += AreaOf(area);
  }
  // The quads that reach into each tile that is drawn, in their order, whatever part of it is drawn, so that a
  // backdrop's quads are known again in another frame.
  tileQuads_.resize(std::max(tileQuads_.size(), tiles_.size()));
  for (std::size_t place = 0; place < tiles_.size(); ++place) tileQuads_[place].clear();
  const int columns = TilesTo(size_.width);
  for (std::uint32_t i = 0; i < bounds_.size(); ++i) {
    if (bounds_[i].IsEmpty()) continue;
    ForEachTile(bounds_[i], columns, [&](int tile) {
      if (places[tile] >= 0) tileQuads_[places[tile]].push_back(i);
    });
  }
  return pixels;
}

void SoftwareGraphics::PlanTiles(const std::vector<PixelBox>& damage, Pixel background) {
  plans_.clear();
  counts_ = {};
  for (std::size_t place = 0; place < tiles_.size(); ++place) {
    const int tile = tiles_[place];
    plans_.push_back(backdrops_.Plan(tile, damage[tile], tileQuads_[place], bounds_, quadHashes_, damage_.Changed(),
                                     background, frames_));
    counts_.restoredTiles += plans_.back().hit;
  }
}

void SoftwareGraphics::JoinTiles() {
  // Side by side in a row of tiles, those that use no backdrop are drawn as one area, in spans as long as its rows: a
  // scrolling list changes every tile, and keeps none.
  units_.clear();
  const int columns = TilesTo(size_.width);
  // The quad from which a tile drawn from its backdrop is drawn again, or none.
  const auto firstDrawn = [&](std::size_t place) {
    return plans_[place].start < tileQuads_[place].size() ? tileQuads_[place][plans_[place].start]
                                                          : std::numeric_limits<std::uint32_t>::max();
  };
  const auto joins = [&](std::size_t place) {
    const std::size_t leftPlace = units_.back().end - 1;
    const TilePlan &left = plans_[leftPlace], &plan = plans_[place];
    if (left.tile + 1 != plan.tile || plan.tile % columns == 0 || left.area.right != plan.area.left ||
        left.area.top != plan.area.top || left.area.bottom != plan.area.bottom) {
      return false;
    }
    if (left.Plain() && plan.Plain()) return true;
    // Drawn from their backdrops from one quad on, which both hold below it: each quad that reaches into either is
    // then drawn over the backdrop of each where it is not already in it.
    return left.hit && !left.keep && plan.hit && !plan.keep && firstDrawn(leftPlace) == firstDrawn(place);
  };
  for (std::size_t place = 0; place < plans_.size(); ++place) {
    if (!units_.empty() && joins(place)) {
      ++units_.back().end;
    } else {
      units_.push_back({place, place + 1});
    }
  }
}

void SoftwareGraphics::DrawUnits(bool much, Pixel background) {
  std::atomic<std::int64_t> pixels = 0, spans = 0;
  // Units do not overlap, and a pixel comes out the same whichever area it is drawn in. Each adds what it drew once.
  const WorkerPool::Task draw = [&](std::size_t index) {
    DrawCounts counts;
    DrawUnit(units_[index], background, counts);
    pixels.fetch_add(counts.pixels, std::memory_order_relaxed);
    spans.fetch_add(counts.spans, std::memory_order_relaxed);
  };
  const int helpers = std::min(3, WorkerPool::Cores() - 1);
  if (!much || helpers < 1 || units_.size() < 2) {
    for (std::size_t index = 0; index < units_.size(); ++index) draw(index);
  } else {
    Workers().Run(units_.size(), draw, helpers);
  }
  counts_.pixels = pixels;
  counts_.spans = spans;
  counts_.drawer = ActiveSpanWidth();
}

void SoftwareGraphics::DrawUnit(const Unit& unit, Pixel background, DrawCounts& counts) {
  const bool plain = plans_[unit.first].Plain();
  if (unit.end == unit.first + 1) {
    if (plain) return DrawPlain(plans_[unit.first].area, tileQuads_[unit.first], background, counts);
    return DrawTile(plans_[unit.first], tileQuads_[unit.first], background, counts);
  }
  // The quads of all its tiles, or those above their backdrops, each once, in their order. A thread's own, kept for
  // its room.
  thread_local std::vector<std::uint32_t> inArea;
  inArea.clear();
  for (std::size_t place = unit.first; place < unit.end; ++place) {
    const std::vector<std::uint32_t>& inTile = tileQuads_[place];
    inArea.insert(inArea.end(), inTile.begin() + static_cast<std::ptrdiff_t>(plain ? 0 : plans_[place].start),
                  inTile.end());
  }
  std::ranges::sort(inArea);
  inArea.erase(std::unique(inArea.begin(), inArea.end()), inArea.end());
  const PixelBox area = Bounding(plans_[unit.first].area, plans_[unit.end - 1].area);
  if (plain) return DrawPlain(area, inArea, background, counts);
  for (std::size_t place = unit.first; place < unit.end; ++place) backdrops_.Restore(plans_[place], canvas_);
  DrawQuads(area, inArea, counts);
}

std::vector<PixelBox> SoftwareGraphics::JoinedAreas(const std::vector<PixelBox>& damage) {
  std::vector<PixelBox> areas;
  for (const PixelBox& box : damage) {
    if (box.IsEmpty()) continue;
    PixelBox* last = areas.empty() ? nullptr : &areas.back();
    if (last && last->top == box.top && last->bottom == box.bottom && last->right == box.left) {
      last->right = box.right;
    } else {
      areas.push_back(box);
    }
  }
  return areas;
}

void SoftwareGraphics::DrawPlain(const PixelBox& area, const std::vector<std::uint32_t>& inArea, Pixel background,
                                 DrawCounts& counts) {
  for (int y = area.top; y < area.bottom; ++y)
    std::fill_n(canvas_.At(area.left, y), area.right - area.left, background);
  DrawQuads(area, inArea, counts);
}

void SoftwareGraphics::DrawQuads(const PixelBox& area, const std::vector<std::uint32_t>& inArea, DrawCounts& counts) {
  for (const std::uint32_t i : inArea) {
    if (!bounds_[i].Intersection(area).IsEmpty()) quads_[i].Draw(area, canvas_.pixels, canvas_.stride, counts);
  }
}

void SoftwareGraphics::DrawTile(const TilePlan& plan, const std::vector<std::uint32_t>& inTile, Pixel background,
                                DrawCounts& counts) {
  const std::size_t count = inTile.size();
  const PixelBox& area = plan.area;
  if (plan.hit) {
    backdrops_.Restore(plan, canvas_);
  } else {
    for (int y = area.top; y < area.bottom; ++y)
      std::fill_n(canvas_.At(area.left, y), area.right - area.left, background);
  }
  for (std::size_t j = plan.start; j < count; ++j) {
    if (plan.keep && j == plan.firstChanged) backdrops_.Keep(plan, canvas_);
    const std::uint32_t i = inTile[j];
    if (!bounds_[i].Intersection(area).IsEmpty()) quads_[i].Draw(area, canvas_.pixels, canvas_.stride, counts);
  }
  if (plan.keep && plan.firstChanged == count) backdrops_.Keep(plan, canvas_);
}

}  // namespace fm
