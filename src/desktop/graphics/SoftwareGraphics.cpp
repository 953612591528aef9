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

constexpr int kTileSide = 32;
// About half of a phone-sized window, which takes a good part of a frame's time to draw. Below that, a frame is drawn
// in time on one thread, and sharing it out would only add the cost of waking the others.
constexpr std::int64_t kPixelsForThreads = std::int64_t{256} * 1024;

int TilesTo(int pixel) {
  return (pixel + kTileSide - 1) / kTileSide;
}

PixelBox TileBox(int tile, int columns, PixelSize screen) {
  const int left = tile % columns * kTileSide;
  const int top = tile / columns * kTileSide;
  return {left, top, std::min(left + kTileSide, screen.width), std::min(top + kTileSide, screen.height)};
}

// Calls visit(tile) for each tile that the box reaches into.
template <typename Visit>
void ForEachTile(const PixelBox& box, int columns, const Visit& visit) {
  for (int row = box.top / kTileSide; row < TilesTo(box.bottom); ++row) {
    for (int column = box.left / kTileSide; column < TilesTo(box.right); ++column) visit(row * columns + column);
  }
}

std::int64_t AreaOf(const PixelBox& box) {
  return box.IsEmpty() ? 0 : std::int64_t{box.right - box.left} * (box.bottom - box.top);
}

PixelBox Bounding(const PixelBox& a, const PixelBox& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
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
    backdrops_.clear();
  }
  if (const std::size_t tiles = std::size_t{1} * TilesTo(size_.width) * TilesTo(size_.height);
      backdrops_.size() != tiles) {
    backdrops_.assign(tiles, {});
    backdropPixels_ = 0;
    drawnInFrame_.assign(tiles, 0);
  }
  ChooseCanvas();
  quadHashes_.resize(frame.quads.size());
  for (std::size_t i = 0; i < frame.quads.size(); ++i) quadHashes_[i] = HashOf(frame.quads[i]);
  std::vector<RasterQuad> quads;
  std::vector<PixelBox> bounds;
  quads.reserve(frame.quads.size());
  bounds.reserve(frame.quads.size());
  // A quad the same as one of the last frame's, by its hash, is drawn as that one was: a table leads from each of
  // their hashes to a place where it stands. Looking only a few places on from the last one found lost the thread
  // for the rest of the frame once more than a few had come or gone together, and made nearly every quad anew.
  std::size_t slots = 16;
  while (slots < 2 * rasterHashes_.size()) slots *= 2;
  // Places, counted from one, so that nought is an empty slot.
  rasterPlaces_.assign(slots, 0);
  const auto slotOf = [&](std::uint64_t hash) {
    std::size_t slot = hash & (slots - 1);
    while (rasterPlaces_[slot] != 0 && rasterHashes_[rasterPlaces_[slot] - 1] != hash) slot = (slot + 1) & (slots - 1);
    return slot;
  };
  for (std::uint32_t place = 0; place < rasterHashes_.size(); ++place) {
    if (const std::size_t slot = slotOf(rasterHashes_[place]); rasterPlaces_[slot] == 0)
      rasterPlaces_[slot] = place + 1;
  }
  for (std::size_t i = 0; i < frame.quads.size(); ++i) {
    if (const std::uint32_t found = rasterPlaces_[slotOf(quadHashes_[i])]; found != 0) {
      quads.push_back(rasters_[found - 1]);
      quads.back().Prepare();
    } else {
      quads.emplace_back(frame.quads[i]);
    }
    bounds.push_back(quads.back().Bounds().Intersection({0, 0, size_.width, size_.height}));
  }

  const Pixel background = ToPixel(frame.background.WithAlpha(1));
  const std::vector<PixelBox> damage = Damage(frame, quads, bounds);
  std::vector<int> tiles;
  std::int64_t pixels = 0;
  // Where each tile that is drawn stands in `tiles`.
  std::vector<int> places(damage.size(), -1);
  for (int tile = 0; tile < static_cast<int>(damage.size()); ++tile) {
    const PixelBox& area = damage[tile];
    if (area.IsEmpty()) continue;
    places[tile] = static_cast<int>(tiles.size());
    tiles.push_back(tile);
    pixels += AreaOf(area);
  }
  // The quads that reach into each tile that is drawn, in their order, whatever part of it is drawn, so that a
  // backdrop's quads are known again in another frame.
  tileQuads_.resize(std::max(tileQuads_.size(), tiles.size()));
  for (std::size_t place = 0; place < tiles.size(); ++place) tileQuads_[place].clear();
  const int columns = TilesTo(size_.width);
  for (std::uint32_t i = 0; i < bounds.size(); ++i) {
    if (bounds[i].IsEmpty()) continue;
    ForEachTile(bounds[i], columns, [&](int tile) {
      if (places[tile] >= 0) tileQuads_[places[tile]].push_back(i);
    });
  }
  ++frames_;
  std::vector<TilePlan> plans;
  plans.reserve(tiles.size());
  for (std::size_t place = 0; place < tiles.size(); ++place) {
    plans.push_back(PlanTile(tiles[place], damage[tiles[place]], tileQuads_[place], bounds, background));
  }
  // Side by side in a row of tiles, those that use no backdrop are drawn as one area, in spans as long as the frame's
  // before it was drawn in tiles: a scrolling list changes every tile, and keeps none.
  struct Unit {
    std::size_t first;
    std::size_t end;
  };
  std::vector<Unit> units;
  // The quad from which a tile drawn from its backdrop is drawn again, or none.
  const auto firstDrawn = [&](std::size_t place) {
    return plans[place].start < tileQuads_[place].size() ? tileQuads_[place][plans[place].start]
                                                         : std::numeric_limits<std::uint32_t>::max();
  };
  const auto joins = [&](std::size_t place) {
    const std::size_t leftPlace = units.back().end - 1;
    const TilePlan &left = plans[leftPlace], &plan = plans[place];
    if (left.tile + 1 != plan.tile || plan.tile % columns == 0 || left.area.right != plan.area.left ||
        left.area.top != plan.area.top || left.area.bottom != plan.area.bottom) {
      return false;
    }
    if (left.Plain() && plan.Plain()) return true;
    // Drawn from their backdrops from one quad on, which both hold below it: each quad that reaches into either is
    // then drawn over the backdrop of each where it is not already in it.
    return left.hit && !left.keep && plan.hit && !plan.keep && firstDrawn(leftPlace) == firstDrawn(place);
  };
  for (std::size_t place = 0; place < plans.size(); ++place) {
    if (!units.empty() && joins(place)) {
      ++units.back().end;
    } else {
      units.push_back({place, place + 1});
    }
  }
  // Units do not overlap, and a pixel comes out the same whichever area it is drawn in.
  const std::function<void(std::size_t)> draw = [&](std::size_t index) {
    const Unit& unit = units[index];
    const bool plain = plans[unit.first].Plain();
    if (unit.end == unit.first + 1) {
      if (plain) return DrawPlain(plans[unit.first].area, tileQuads_[unit.first], quads, bounds, background);
      return DrawTile(plans[unit.first], tileQuads_[unit.first], quads, bounds, background);
    }
    // The quads of all its tiles, or those above their backdrops, each once, in their order. A thread's own, kept
    // for its room.
    thread_local std::vector<std::uint32_t> inArea;
    inArea.clear();
    for (std::size_t place = unit.first; place < unit.end; ++place) {
      const std::vector<std::uint32_t>& inTile = tileQuads_[place];
      inArea.insert(inArea.end(), inTile.begin() + static_cast<std::ptrdiff_t>(plain ? 0 : plans[place].start),
                    inTile.end());
    }
    std::ranges::sort(inArea);
    inArea.erase(std::unique(inArea.begin(), inArea.end()), inArea.end());
    const PixelBox area = Bounding(plans[unit.first].area, plans[unit.end - 1].area);
    if (plain) return DrawPlain(area, inArea, quads, bounds, background);
    for (std::size_t place = unit.first; place < unit.end; ++place) Restore(plans[place]);
    DrawQuads(area, inArea, quads, bounds);
  };
  const int helpers = std::min(3, WorkerPool::Cores() - 1);
  if (pixels < kPixelsForThreads || helpers < 1 || units.size() < 2) {
    for (std::size_t index = 0; index < units.size(); ++index) draw(index);
  } else {
    Workers().Run(units.size(), draw, helpers);
  }

  rasters_ = std::move(quads);
  rasterHashes_ = quadHashes_;
  ChooseForms(pixels);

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

void SoftwareGraphics::ChooseForms(std::int64_t changed) {
  // A texture drawn in two frames running, each time over at least a sixteenth of its size in pixels, is held in full
  // while that fits, the densest first: the idle park's breathing animals, walking visitors and glowing buttons are,
  // the ground that they cross stays compact. One that has not been drawn so for half a second goes back to its
  // compact form. None is made full in a frame that changed half the screen or more, such as each of the launch's
  // first frames, which draw every picture whole behind the loader's fade: those that change little after would hold
  // the room until then.
  constexpr std::int64_t kDensity = 16;
  constexpr std::int64_t kMostTexelsInFull = std::int64_t{128} * 1024;
  constexpr std::uint64_t kFramesSparse = 30;
  constexpr int kFramesInARow = 2;
  struct Candidate {
    SoftwareTexture* texture;
    std::int64_t pixels;
  };
  std::vector<Candidate> candidates;
  std::int64_t inFull = 0;
  for (SoftwareTexture* texture : ledger_.textures) {
    SoftwareTexture::Use& use = texture->Uses();
    const std::int64_t pixels = use.pixels.exchange(0, std::memory_order_relaxed);
    const bool dense = pixels > 0 && pixels * kDensity >= texture->Texels();
    if (dense) {
      use.denseInARow = use.lastDense + 1 == frames_ ? use.denseInARow + 1 : 1;
      use.lastDense = frames_;
    }
    const bool turned = std::exchange(use.turned, false);
    if (!texture->IsCompact()) continue;
    if (texture->IsFull() && !turned && frames_ - use.lastDense >= kFramesSparse) texture->Release();
    if (texture->IsFull()) {
      inFull += texture->Texels();
    } else if (dense && use.denseInARow >= kFramesInARow) {
      candidates.push_back({texture, pixels});
    }
  }
  if (changed >= kPixelsForThreads) return;
  // By pixels drawn for each texel held. The products stay well within 64 bits.
  std::ranges::sort(candidates, [](const Candidate& a, const Candidate& b) {
    return a.pixels * b.texture->Texels() > b.pixels * a.texture->Texels();
  });
  for (const Candidate& candidate : candidates) {
    if (inFull + candidate.texture->Texels() > kMostTexelsInFull) continue;
    candidate.texture->Expand();
    inFull += candidate.texture->Texels();
  }
}

SoftwareGraphics::TilePlan SoftwareGraphics::PlanTile(int tile, PixelBox area, const std::vector<std::uint32_t>& inTile,
                                                      const std::vector<PixelBox>& bounds, Pixel background) {
  const std::size_t count = inTile.size();
  TilePlan plan{tile, area};

  // Where the kept backdrop, and where the first quad that changed, would start, and the hash of what lies below.
  Backdrop& kept = backdrops_[tile];
  std::uint64_t hash = Combine(1, background);
  std::uint64_t belowKept = kept.quads == 0 ? hash : 0;
  plan.firstChanged = count;
  // How many pixels of the area the quads below the first that changed cover, the background's fill counted.
  std::int64_t coveredBelow = AreaOf(area);
  for (std::size_t j = 0; j < count; ++j) {
    const std::uint32_t i = inTile[j];
    if (plan.firstChanged == count && quadsChanged_[i]) {
      plan.firstChanged = j;
      plan.belowChanged = hash;
    }
    if (plan.firstChanged == count) coveredBelow += AreaOf(bounds[i].Intersection(area));
    hash = Combine(hash, quadHashes_[i]);
    if (j + 1 == kept.quads) belowKept = hash;
  }
  if (plan.firstChanged == count) plan.belowChanged = hash;

  plan.hit = !kept.pixels.empty() && kept.quads <= count && belowKept == kept.hash && kept.box.Contains(area);
  // Worth keeping where the tile changed in the frame before as well, and what lies below the change covers the area
  // several times over: restoring it costs about as much as drawing one opaque quad.
  constexpr int kLayersWorthKeeping = 3;
  plan.start = plan.hit ? kept.quads : 0;
  plan.keep = plan.firstChanged > plan.start && drawnInFrame_[tile] + 1 == frames_ &&
              coveredBelow >= kLayersWorthKeeping * AreaOf(area);
  drawnInFrame_[tile] = frames_;
  if (plan.keep && plan.hit) {
    // Kept anew higher up, over the whole of the old box, so that it does not shrink.
    plan.area = kept.box;
  } else if (plan.keep && !kept.pixels.empty() && kept.quads == plan.firstChanged && kept.hash == plan.belowChanged) {
    // The same quads below, over a larger area: the animal has grown.
    plan.area = Bounding(area, kept.box);
  }
  if (plan.Plain()) {
    backdropPixels_ -= static_cast<std::int64_t>(kept.pixels.size());
    kept = {};
  }
  return plan;
}

void SoftwareGraphics::DrawPlain(const PixelBox& area, const std::vector<std::uint32_t>& inArea,
                                 const std::vector<RasterQuad>& quads, const std::vector<PixelBox>& bounds,
                                 Pixel background) {
  for (int y = area.top; y < area.bottom; ++y) {
    std::fill_n(canvas_.pixels + std::ptrdiff_t{y} * canvas_.stride + area.left, area.right - area.left, background);
  }
  DrawQuads(area, inArea, quads, bounds);
}

void SoftwareGraphics::DrawQuads(const PixelBox& area, const std::vector<std::uint32_t>& inArea,
                                 const std::vector<RasterQuad>& quads, const std::vector<PixelBox>& bounds) {
  for (const std::uint32_t i : inArea) {
    if (!bounds[i].Intersection(area).IsEmpty()) quads[i].Draw(area, canvas_.pixels, canvas_.stride);
  }
}

void SoftwareGraphics::Restore(const TilePlan& plan) {
  const Backdrop& kept = backdrops_[plan.tile];
  const PixelBox& area = plan.area;
  const int width = area.right - area.left, keptWidth = kept.box.right - kept.box.left;
  for (int y = area.top; y < area.bottom; ++y) {
    const Pixel* from = &kept.pixels[static_cast<std::size_t>(y - kept.box.top) * keptWidth];
    std::copy_n(from + (area.left - kept.box.left), width,
                canvas_.pixels + std::ptrdiff_t{y} * canvas_.stride + area.left);
  }
}

void SoftwareGraphics::DrawTile(const TilePlan& plan, const std::vector<std::uint32_t>& inTile,
                                const std::vector<RasterQuad>& quads, const std::vector<PixelBox>& bounds,
                                Pixel background) {
  const std::size_t count = inTile.size();
  const PixelBox& area = plan.area;
  Backdrop& kept = backdrops_[plan.tile];
  const int width = area.right - area.left;
  const auto row = [&](int y) { return canvas_.pixels + std::ptrdiff_t{y} * canvas_.stride + area.left; };
  if (plan.hit) {
    Restore(plan);
  } else {
    for (int y = area.top; y < area.bottom; ++y) std::fill_n(row(y), width, background);
  }
  const auto capture = [&] {
    const std::int64_t size = AreaOf(area);
    // No more than a frame's worth of pixels in all, so that a screen that changes everywhere keeps little.
    constexpr std::int64_t kMostPixels = std::int64_t{256} * 1024;
    const std::int64_t before = static_cast<std::int64_t>(kept.pixels.size());
    if (backdropPixels_.fetch_add(size - before) + size - before > kMostPixels) {
      backdropPixels_ -= size;
      kept = {};
      return;
    }
    kept.hash = plan.belowChanged;
    kept.quads = static_cast<std::uint32_t>(plan.firstChanged);
    kept.box = area;
    kept.pixels.resize(size);
    for (int y = area.top; y < area.bottom; ++y) {
      std::copy_n(row(y), width, &kept.pixels[static_cast<std::size_t>(y - area.top) * width]);
    }
  };
  for (std::size_t j = plan.start; j < count; ++j) {
    if (plan.keep && j == plan.firstChanged) capture();
    if (!bounds[inTile[j]].Intersection(area).IsEmpty()) quads[inTile[j]].Draw(area, canvas_.pixels, canvas_.stride);
  }
  if (plan.keep && plan.firstChanged == count) capture();
}

std::vector<PixelBox> SoftwareGraphics::Damage(const DrawList& frame, const std::vector<RasterQuad>& quads,
                                               const std::vector<PixelBox>& bounds) {
  quadsChanged_.assign(bounds.size(), 1);
  std::vector<DrawnQuad> drawn;
  // Where each of `drawn` stands among the frame's quads.
  std::vector<std::uint32_t> places;
  for (std::size_t i = 0; i < bounds.size(); ++i) {
    if (bounds[i].IsEmpty()) continue;
    drawn.push_back({quadHashes_[i], bounds[i]});
    places.push_back(static_cast<std::uint32_t>(i));
  }
  const int columns = TilesTo(size_.width);
  const int tileCount = columns * TilesTo(size_.height);

  std::vector<PixelBox> damage(tileCount);
  const Pixel background = ToPixel(frame.background);
  if (!drawnValid_ || background != drawnBackground_) {
    for (int tile = 0; tile < tileCount; ++tile) damage[tile] = TileBox(tile, columns, size_);
  } else {
    // A quad that came, went or changed has a hash that this frame holds more or less often than the one before. Only
    // its pixels, where it is and where it was, can have changed... The last frame's hashes are counted in a table,
    // and this frame's among them: sorting both frames' hashes to compare them took about 2% of an idle frame's
    // drawing, in branches mispredicted.
    struct Count {
      std::uint64_t hash;
      std::uint32_t before;
      std::uint32_t now;
    };
    std::size_t slots = 16;
    while (slots < 2 * drawnQuads_.size()) slots *= 2;
    std::vector<Count> counts(slots);
    const auto slotOf = [&](std::uint64_t hash) {
      std::size_t slot = hash & (slots - 1);
      while (counts[slot].hash != 0 && counts[slot].hash != hash) slot = (slot + 1) & (slots - 1);
      return slot;
    };
    // Nought marks an empty slot, so a hash of nought is counted apart.
    Count zero{};
    const auto find = [&](std::uint64_t hash) -> Count* {
      if (hash == 0) return &zero;
      Count& count = counts[slotOf(hash)];
      return count.hash == hash ? &count : nullptr;
    };
    for (const DrawnQuad& quad : drawnQuads_) {
      Count& count = quad.hash == 0 ? zero : counts[slotOf(quad.hash)];
      count.hash = quad.hash;
      ++count.before;
    }
    for (const DrawnQuad& quad : drawn) {
      if (Count* count = find(quad.hash)) ++count->now;
    }
    // One that the last frame did not hold is new.
    const auto changedOf = [&](const std::vector<DrawnQuad>& quads) {
      std::vector<char> flags(quads.size());
      for (std::size_t i = 0; i < quads.size(); ++i) {
        const Count* count = find(quads[i].hash);
        flags[i] = static_cast<char>(!count || count->before != count->now);
      }
      return flags;
    };
    const std::vector<char> changedNow = changedOf(drawn), changedBefore = changedOf(drawnQuads_);
    for (std::size_t i = 0, k = 0; i < bounds.size(); ++i)
      quadsChanged_[i] = static_cast<char>(!bounds[i].IsEmpty() && changedNow[k++]);
    const std::pair<const std::vector<DrawnQuad>*, const std::vector<char>*> frames[] = {
        {&drawn, &changedNow}, {&drawnQuads_, &changedBefore}};
    // ... unless the quads that stayed were put in another order, which is rare enough to draw their tiles whole. In
    // the same order overall, they are in the same order in every tile. Walks the quads that stayed, in both frames at
    // once, with where each stands in this frame's and in the last frame's.
    const auto eachStaying = [&](const auto& visit) {
      std::size_t i = 0, j = 0;
      for (;; ++i, ++j) {
        while (i < drawn.size() && changedNow[i]) ++i;
        while (j < drawnQuads_.size() && changedBefore[j]) ++j;
        if (i == drawn.size() || j == drawnQuads_.size()) return i == drawn.size() && j == drawnQuads_.size();
        if (drawn[i].hash != drawnQuads_[j].hash) return false;
        visit(i, j);
      }
    };
    const bool ordered = eachStaying([](std::size_t, std::size_t) {});
    if (ordered) {
      // In each tile that a changed quad reaches into, in either frame, the quads that stayed and hide what lies below
      // them: what changes there alone leaves the pixels as they were. A glowing button's glow changes, but only its
      // rim shows.
      for (const int tile : coveredTiles_) tileCovers_[tile].clear();
      coveredTiles_.clear();
      tileCovers_.resize(tileCount);
      std::vector<char> touched(tileCount);
      for (const auto& [list, flags] : frames) {
        for (std::size_t i = 0; i < list->size(); ++i) {
          if ((*flags)[i]) ForEachTile((*list)[i].box, columns, [&](int tile) { touched[tile] = 1; });
        }
      }
      eachStaying([&](std::size_t i, std::size_t j) {
        DrawnQuad& quad = drawn[i];
        quad.hides = drawnQuads_[j].hides;
        if (quad.hides == DrawnQuad::Hides::Unknown)
          quad.hides = quads[places[i]].Hides(quad.box) ? DrawnQuad::Hides::Yes : DrawnQuad::Hides::No;
        if (quad.hides == DrawnQuad::Hides::No) return;
        ForEachTile(quad.box, columns, [&](int tile) {
          if (!touched[tile]) return;
          if (tileCovers_[tile].empty()) coveredTiles_.push_back(tile);
          tileCovers_[tile].push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j),
                                       quad.box.Intersection(TileBox(tile, columns, size_))});
        });
      });
    }
    for (int which = 0; which < 2; ++which) {
      const auto& [list, flags] = frames[which];
      for (std::size_t i = 0; i < list->size(); ++i) {
        if (!(*flags)[i]) continue;
        const PixelBox& box = (*list)[i].box;
        ForEachTile(box, columns, [&](int tile) {
          PixelBox part = box.Intersection(TileBox(tile, columns, size_));
          if (ordered) part = Uncovered(tile, part, which == 0, static_cast<std::uint32_t>(i));
          if (part.IsEmpty()) return;
          PixelBox& damaged = damage[tile];
          damaged = damaged.IsEmpty() ? part : Bounding(damaged, part);
        });
      }
    }
    if (!ordered) {
      const auto orderOfTheStaying = [&](const std::vector<DrawnQuad>& quads, const std::vector<char>& flags) {
        std::vector<std::uint64_t> hashes(tileCount, 1);
        for (std::size_t i = 0; i < quads.size(); ++i) {
          if (!flags[i])
            ForEachTile(quads[i].box, columns, [&](int tile) { hashes[tile] = Combine(hashes[tile], quads[i].hash); });
        }
        return hashes;
      };
      const std::vector<std::uint64_t> order = orderOfTheStaying(drawn, changedNow),
                                       orderBefore = orderOfTheStaying(drawnQuads_, changedBefore);
      for (int tile = 0; tile < tileCount; ++tile) {
        if (order[tile] != orderBefore[tile]) damage[tile] = TileBox(tile, columns, size_);
      }
    }
  }
  drawnQuads_ = std::move(drawn);
  drawnBackground_ = background;
  drawnValid_ = true;
  return damage;
}

PixelBox SoftwareGraphics::Uncovered(int tile, PixelBox part, bool now, std::uint32_t place) const {
  // What a cover hides is cut off where what is left stays one box, or two: a cover across the whole part leaves
  // what lies above and below it, one down its whole height what lies beside it. Other overlaps are let be.
  constexpr int kMostPieces = 8;
  PixelBox pieces[kMostPieces] = {part};
  int count = 1;
  for (const Cover& cover : tileCovers_[tile]) {
    if ((now ? cover.now : cover.before) <= place) continue;
    for (int k = 0; k < count;) {
      PixelBox& piece = pieces[k];
      const PixelBox overlap = piece.Intersection(cover.box);
      if (overlap.IsEmpty()) {
        ++k;
        continue;
      }
      PixelBox first, second;
      if (overlap.left == piece.left && overlap.right == piece.right) {
        first = {piece.left, piece.top, piece.right, overlap.top};
        second = {piece.left, overlap.bottom, piece.right, piece.bottom};
      } else if (overlap.top == piece.top && overlap.bottom == piece.bottom) {
        first = {piece.left, piece.top, overlap.left, piece.bottom};
        second = {overlap.right, piece.top, piece.right, piece.bottom};
      } else {
        ++k;
        continue;
      }
      if (first.IsEmpty()) std::swap(first, second);
      if (first.IsEmpty()) {
        piece = pieces[--count];
      } else if (second.IsEmpty()) {
        piece = first;
      } else if (count < kMostPieces) {
        piece = first;
        pieces[count++] = second;
      } else {
        ++k;
      }
    }
    if (count == 0) return {};
  }
  PixelBox rest = pieces[0];
  for (int k = 1; k < count; ++k) rest = Bounding(rest, pieces[k]);
  return rest;
}

}  // namespace fm
