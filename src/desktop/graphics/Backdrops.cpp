#include "desktop/graphics/Backdrops.h"

#include <algorithm>

namespace fm {

void Backdrops::Fit(std::size_t tiles) {
  if (backdrops_.size() == tiles) return;
  backdrops_.assign(tiles, {});
  pixels_ = 0;
  drawnInFrame_.assign(tiles, 0);
}

void Backdrops::Clear() {
  backdrops_.clear();
}

TilePlan Backdrops::Plan(int tile, PixelBox area, const std::vector<std::uint32_t>& inTile,
                         const std::vector<PixelBox>& bounds, const std::vector<std::uint64_t>& hashes,
                         const std::vector<char>& changed, Pixel background, std::uint64_t frame) {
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
    if (plan.firstChanged == count && changed[i]) {
      plan.firstChanged = j;
      plan.belowChanged = hash;
    }
    if (plan.firstChanged == count) coveredBelow += AreaOf(bounds[i].Intersection(area));
    hash = Combine(hash, hashes[i]);
    if (j + 1 == kept.quads) belowKept = hash;
  }
  if (plan.firstChanged == count) plan.belowChanged = hash;

  plan.hit = !kept.pixels.empty() && kept.quads <= count && belowKept == kept.hash && kept.box.Contains(area);
  // Worth keeping where the tile changed in the frame before as well, and what lies below the change covers the area
  // several times over: restoring it costs about as much as drawing one opaque quad.
  constexpr int kLayersWorthKeeping = 3;
  plan.start = plan.hit ? kept.quads : 0;
  plan.keep = plan.firstChanged > plan.start && drawnInFrame_[tile] + 1 == frame &&
              coveredBelow >= kLayersWorthKeeping * AreaOf(area);
  drawnInFrame_[tile] = frame;
  if (plan.keep && plan.hit) {
    // Kept anew higher up, over the whole of the old box, so that it does not shrink.
    plan.area = kept.box;
  } else if (plan.keep && !kept.pixels.empty() && kept.quads == plan.firstChanged && kept.hash == plan.belowChanged) {
    // The same quads below, over a larger area: the animal has grown.
    plan.area = Bounding(area, kept.box);
  }
  if (plan.Plain()) {
    pixels_ -= static_cast<std::int64_t>(kept.pixels.size());
    kept = {};
  }
  return plan;
}

void Backdrops::Restore(const TilePlan& plan, const FrameCanvas& canvas) const {
  const Backdrop& kept = backdrops_[plan.tile];
  const PixelBox& area = plan.area;
  const int width = area.right - area.left, keptWidth = kept.box.right - kept.box.left;
  for (int y = area.top; y < area.bottom; ++y) {
    const Pixel* from = &kept.pixels[static_cast<std::size_t>(y - kept.box.top) * keptWidth];
    std::copy_n(from + (area.left - kept.box.left), width, canvas.At(area.left, y));
  }
}

void Backdrops::Keep(const TilePlan& plan, const FrameCanvas& canvas) {
  Backdrop& kept = backdrops_[plan.tile];
  const PixelBox& area = plan.area;
  const int width = area.right - area.left;
  const std::int64_t size = AreaOf(area);
  // No more than 256 Ki pixels in all, about half of a window of 540 × 960, so that a screen that changes everywhere
  // keeps little.
  constexpr std::int64_t kMostPixels = std::int64_t{256} * 1024;
  const std::int64_t before = static_cast<std::int64_t>(kept.pixels.size());
  if (pixels_.fetch_add(size - before) + size - before > kMostPixels) {
    pixels_ -= size;
    kept = {};
    return;
  }
  kept.hash = plan.belowChanged;
  kept.quads = static_cast<std::uint32_t>(plan.firstChanged);
  kept.box = area;
  kept.pixels.resize(size);
  for (int y = area.top; y < area.bottom; ++y) {
    std::copy_n(canvas.At(area.left, y), width, &kept.pixels[static_cast<std::size_t>(y - area.top) * width]);
  }
}

}  // namespace fm
